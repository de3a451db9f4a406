#pragma once
// The on-screen keyboard an edit box asks for while it is edited. Each show opens a session with an id
// of its own; the session is over when its box stops editing, leaves its scene or goes, or another box
// shows the keyboard. The keyboard's answers name their session and are applied, on the engine thread,
// to that session's box; an answer for a session that is over is dropped with one log line. The
// public calls keep the sessions; implementations only drive a device.

#include <string>

namespace engine {

class EditBox;

class Keyboard {
public:
    struct Request {
        int session = 0;
        std::string text;
        int inputMode = 0;   // EditBox::InputMode in declaration order: 0 any, 1 e-mail address, …
        int returnType = 0;  // EditBox::ReturnType in declaration order: 0 default, 1 done, …
        int maxLength = 0;   // characters; kUnlimited for none
    };
    static constexpr int kUnlimited = -1;

    virtual ~Keyboard() = default;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Engine thread. The box edits: the keyboard is shown for it in a new session (ids start at 1),
    // unless the current session is already the box's. Returns the box's session.
    int show(EditBox& box);
    // Engine thread. The box stops editing or goes: its session, if current, is over.
    void hide(EditBox& box);
    // 0 when no session is open.
    int currentSession() const { return session_; }

    // Engine thread: the keyboard's answers. Text changed replaces the box's text as typed. Return is
    // the return key: the box ends editing and hears return. Editing ended is the keyboard closed any
    // other way: the box ends editing without return. After either the session is over.
    void textChanged(int session, const std::string& text);
    void returnPressed(int session);
    void editingEnded(int session);

protected:
    Keyboard() = default;

    virtual void onShow(const Request& request) = 0;
    virtual void onHide(int session) = 0;

private:
    // The box of a current session, else null (logged).
    EditBox* boxOf(int session, const char* answer) const;
    // The same, and the session is over.
    EditBox* closingBox(int session, const char* answer);
    void close();

    // Not retained: a box hides before it goes.
    EditBox* box_ = nullptr;
    int session_ = 0;
    int lastSession_ = 0;
};

}  // namespace engine
