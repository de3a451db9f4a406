/*
 * Ties the on-screen keyboard to one edit box at a time through numbered sessions. show opens a
 * session, and the keyboard's answers carry its number, so an answer from an earlier session is
 * logged and dropped instead of reaching the wrong box. Session 0 means that no keyboard is up.
 */
#include <engine/scene/EditBox.h>
#include <engine/services/Keyboard.h>
#include <engine/services/Log.h>

namespace engine {

int Keyboard::show(EditBox& box) {
    if (box_ == &box) return session_;
    if (session_ != 0) close();
    box_ = &box;
    session_ = ++lastSession_;
    const int maxLength = box.getMaxLength();
    // Called after the session is recorded, so an answer given during the call already finds its
    // box.
    onShow(Request{session_, box.getText(), static_cast<int>(box.getInputMode()),
                   static_cast<int>(box.getReturnType()), maxLength < 1 ? kUnlimited : maxLength});
    return session_;
}

void Keyboard::hide(EditBox& box) {
    if (box_ == &box) close();
}

void Keyboard::close() {
    const int session = session_;
    // Cleared before onHide, so answers the hiding sets off count as over.
    box_ = nullptr;
    session_ = 0;
    onHide(session);
}

EditBox* Keyboard::boxOf(int session, const char* answer) const {
    if (session != 0 && session == session_ && box_) return box_;
    log("Keyboard: %s for session %d, which is over; dropped", answer, session);
    return nullptr;
}

EditBox* Keyboard::closingBox(int session, const char* answer) {
    EditBox* box = boxOf(session, answer);
    // Over before the box hears it: the keyboard closed itself, so it is not asked to hide.
    if (box) {
        box_ = nullptr;
        session_ = 0;
    }
    return box;
}

void Keyboard::textChanged(int session, const std::string& text) {
    if (EditBox* box = boxOf(session, "text changed")) box->setTextAsTyped(text);
}

void Keyboard::returnPressed(int session) {
    if (EditBox* box = closingBox(session, "return")) box->endEditing();
}

void Keyboard::editingEnded(int session) {
    if (EditBox* box = closingBox(session, "editing ended")) box->finishEditing();
}

}  // namespace engine
