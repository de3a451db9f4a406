/*
 * Holds the feedback screen's wording as a constant table and hands out one language's row at a
 * time. A caller passes its language number to feedbackTexts, reads labels and placeholders
 * straight from the row it gets, and gives one of the row's message pairs to showMessage, as Send
 * does for a rejected address, a failure or a thank-you. The table is built from constants and
 * never changes, so the lookup needs no setup and no order of calls.
 */
#include "feedback/FeedbackTexts.h"

#include "app/Languages.h"

#include <engine/services/Services.h>

namespace quillamore {
namespace {

// Rows are filled by position, in the field order of FeedbackTexts: number, opening, cancel, send,
// the e-mail and description placeholders, then the invalid-address, thanks and error messages.
// Swapping two neighbouring strings still compiles and puts the wrong text on screen, and a row
// cut short leaves its last pointers null. Inside each pair the message comes before the title.
// The English row has to stay first because the lookup falls back on position, not on the language
// number.
constexpr FeedbackTexts kTexts[] = {
    {kLanguageNumberEnglish,
     {"Draw on the screenshot to highlight it or add text.", "Alert"},
     "Cancel",
     "Send",
     "Enter your email...",
     "Type your feedback here...",
     {"Please enter a valid email to allow us to get back to you.", "Alert"},
     {"Your feedback has been received. Thank you for helping us to improve.", "Thank You"},
     {"Something is wrong, Please try again later!!", "Alert"}},
    {1,
     {"借鑒截圖高亮顯示或添加文字。", "警報"},
     "取消",
     "發送",
     "請輸入您的電子郵件...",
     "在這裡輸入您的意見...",
     {"請輸入一個有效的電子郵件，讓我們盡快給您回复。", "警報"},
     {"您的反饋已收到。感謝您幫助我們改進.", "謝謝"},
     {"什麼是錯的，請稍後再試！", "警報"}},
    {2,
     {"Dessiner sur la capture d'écran pour le sélectionner ou ajouter du texte.", "alerte"},
     "annuler",
     "envoyer",
     "Entrez votre e-mail ...",
     "Entrez vos commentaires ici ...",
     {"S'il vous plaît entrer une adresse email valide pour nous permettre de revenir à vous.", "alerte"},
     {"Votre commentaire a été reçu. Merci de nous aider à améliorer.", "Merci"},
     {"Quelque chose ne va pas, S'il vous plaît réessayer plus tard !!", "alerte"}},
    {4,
     {"Zeichnen Sie auf dem Screenshot um es zu markieren oder Text hinzufügen.", "Benachrichtigung"},
     "stornieren",
     "senden",
     "Geben Sie Ihre E-Mail ...",
     "Geben Sie Ihr Feedback hier ...",
     {"Bitte geben Sie eine gültige E-Mail, damit wir auf Sie zurückkommen.", "Benachrichtigung"},
     {"Ihr Feedback wurde empfangen. Vielen Dank, dass Sie uns helfen, zu verbessern.", "danke"},
     {"Etwas falsch ist, bitte versuchen Sie es später erneut !!", "Benachrichtigung"}},
    {5,
     {"Dibujar en la pantalla para resaltar o añadir texto.", "alerta"},
     "cancelar",
     "enviar",
     "Ingrese su correo electrónico...",
     "Escriba sus comentarios aquí...",
     {"Por favor, introduzca un email válido que nos permita llegar de nuevo a usted.", "alerta"},
     {"Su respuesta ha sido recibida. Gracias por ayudarnos a mejorar usted.", "Gracias"},
     {"Algo está mal, por favor intente de nuevo más tarde.", "alerta"}},
    {6,
     {"Нарисуйте на скриншоте, чтобы выделить его или добавить текст.", "тревога"},
     "отменить",
     "послать",
     "Введите адрес электронной почты...",
     "Введите ваше мнение здесь...",
     {"Пожалуйста, введите действительный адрес электронной почты, чтобы мы могли вернуться к вам.",
      "тревога"},
     {"Ваша обратная связь была получена. Спасибо за помощь нам улучшить.", "Спасибо"},
     {"Что-то не так, пожалуйста, попробуйте еще раз позже.", "тревога"}},
    {7,
     {"를 강조 표시하거나 텍스트를 추가 스크린 샷에 그립니다.", "경고"},
     "취소",
     "보내기",
     "이메일을 입력 ...",
     "여기에 의견을 입력 ...",
     {"우리가 다시 연락 할 수 있도록 유효한 이메일 주소를 입력 해주십시오.", "경고"},
     {"여러분의 의견은 수신했습니다. 우리가 개선하기 위해 도움을 주셔서 감사합니다.", "감사합니다"},
     {"뭔가 잘못입니다, 나중에 다시 시도하십시오!", "경고"}},
    {8,
     {"それを強調したり、テキストを追加するスクリーン上に描画.", "警告"},
     "キャンセル",
     "送信",
     "あなたのメールアドレスを入力...",
     "ここにあなたのフィードバックを入力...",
     {"私たちはあなたに戻って取得できるようにするために有効なメールアドレスを入力してください.", "警告"},
     {"あなたのフィードバックが受信されている。私たちは改善にご協力いただきありがとうございます。",
      "ありがとうございました"},
     {"何かが間違っている、後でもう一度お試しください", "警告"}},
    {10,
     {"رسم على لقطة لتسليط الضوء عليه أو إضافة نص.", "تنبيه"},
     "إلغاء",
     "إرسال",
     "أدخل البريد الإلكتروني الخاص بك ...",
     "اكتب ملاحظاتك هنا ...",
     {"يرجى إدخال عنوان بريد إلكتروني صالح للسماح لنا أن نعود اليكم.", "تنبيه"},
     {"وقد وردت ردود الفعل الخاصة بك. شكرا لمساعدتنا في تحسين.", "شكرا لك"},
     {"هناك شيئا خطأ، يرجى المحاولة مرة أخرى في وقت لاحق!", "تنبيه"}},
    {13,
     {"इसे उजागर या पाठ जोड़ने के लिए स्क्रीनशॉट पर ड्रा.", "चेतावनी"},
     "रद्द",
     "भेजें",
     "अपने ईमेल दर्ज करें ...",
     "यहाँ अपनी प्रतिक्रिया प्रकार ...",
     {"हमें अपने आप को वापस पाने के लिए अनुमति देने के लिए एक मान्य ईमेल दर्ज करें.", "चेतावनी"},
     {"आपकी प्रतिक्रिया प्राप्त किया गया है. हमें सुधार करने के लिए मदद करने के लिए धन्यवाद.", "धन्यवाद"},
     {"कुछ तो गलत है, बाद में पुन: प्रयास करें !!", "चेतावनी"}},
    {14,
     {"Teken op het screenshot om het te markeren of tekst toevoegen.", "alert"},
     "Annuleren",
     "Verstuur",
     "Voer uw e-mail ...",
     "Typ hier uw reactie ...",
     {"Vul een geldig e-mail naar ons in staat om contact met u op.", "alert"},
     {"Uw feedback is ontvangen. Dank u voor het helpen van ons te verbeteren.", "Dank U"},
     {"Er is iets mis, probeer het later nog eens !!", "alert"}},
};

}  // namespace

// The reference points into static storage, so callers may keep it as long as they like and must
// not free anything.
const FeedbackTexts& feedbackTexts(int languageNumber) {
    // Numbers have gaps, so the row is found by comparing keys and not by indexing: 7 returns the
    // Korean row, which does not sit at index 7. If two rows shared a number, the earlier one
    // would win.
    for (const FeedbackTexts& row : kTexts)
        if (row.languageNumber == languageNumber) return row;
    // An unmatched number, a negative one included, ends here, so callers need no check for a
    // missing language.
    return kTexts[0];
}

void showMessage(const MessageText& text) {
    // The platform call takes the title first, the reverse of the order in MessageText. Both are
    // plain strings, so the compiler would not notice a swap.
    engine::services().platform().showMessageBox(text.title, text.message);
}

}  // namespace quillamore
