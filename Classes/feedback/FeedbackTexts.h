#pragma once
// Every text of the feedback screen and its answers, in each of its eleven languages, chosen by the
// language number of the current-language query.

namespace quillamore {

struct MessageText {
    const char* message;
    const char* title;
};

struct FeedbackTexts {
    int languageNumber;  // the key; English stands for every number without a row of its own
    MessageText opening;
    const char* cancel;
    const char* send;
    const char* emailPlaceholder;
    const char* descriptionPlaceholder;
    MessageText invalidEmail;
    MessageText thanks;
    MessageText error;
};

const FeedbackTexts& feedbackTexts(int languageNumber);

// The text in the platform's message box.
void showMessage(const MessageText& text);

}  // namespace quillamore
