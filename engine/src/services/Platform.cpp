/*
 * Announces message boxes and opened addresses as events before passing them to the on... hooks,
 * and reduces locale names to language codes.
 */
#include <engine/services/Events.h>
#include <engine/services/Platform.h>

#include <cctype>

namespace engine {

void Platform::showMessageBox(const std::string& title, const std::string& message) {
    Events::emit("msgbox", eventFields({title, message}));
    onMessageBox(title, message);
}

void Platform::openURL(const std::string& address) {
    Events::emit("url", address);
    onOpenURL(address);
}

// "de_AT.UTF-8" gives "de" and "EN" gives "en"; an empty result means no usable code.
std::string languageFromLocale(const std::string& locale) {
    if (locale.size() < 2) return {};
    // The cast matters: std::isalpha is undefined for a negative char.
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    if (!isLetter(locale[0]) || !isLetter(locale[1])) return {};
    // "C.UTF-8" has one letter; a third letter ("POSIX", three-letter codes) is not a two-letter code.
    if (locale.size() > 2 && isLetter(locale[2])) return {};
    std::string code = locale.substr(0, 2);
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

}  // namespace engine
