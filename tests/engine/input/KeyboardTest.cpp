/*
 * Drives edit boxes against a keyboard that records what it is told, and checks both directions of
 * their talk. A tap or beginEditing opens a numbered session and shows the keyboard with the box's
 * text and settings; answers come back with that number and reach the box, whose delegate logs
 * them. Once the box, another box or the keyboard has ended a session, later answers quoting its
 * number are dropped with a log line. SetUp installs the keyboard before any box edits, since the
 * tests compare exact call lists and session numbers counted from 1.
 */
#include "InputTestSupport.h"

#include <engine/scene/EditBox.h>
#include <engine/services/EventRecorder.h>
#include <engine/services/Keyboard.h>
#include <engine/services/Services.h>

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

// Shows and hides as "show SESSION TEXT MODE RETURN MAX" and "hide SESSION".
class ScriptedKeyboard : public Keyboard {
public:
    Log calls;

protected:
    // The text is written as it stands, so an empty box leaves two spaces in a row, as in "show 2
    // 0 0 -1".
    void onShow(const Request& r) override {
        calls.push_back("show " + std::to_string(r.session) + " " + r.text + " " +
                        std::to_string(r.inputMode) + " " + std::to_string(r.returnType) + " " +
                        std::to_string(r.maxLength));
    }
    void onHide(int session) override { calls.push_back("hide " + std::to_string(session)); }
};

class NamedDelegate : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox* b) override { note(b, "begin"); }
    void editBoxEditingDidEnd(EditBox* b) override { note(b, "end"); }
    void editBoxTextChanged(EditBox* b, const std::string& text) override { note(b, "changed " + text); }
    void editBoxReturn(EditBox* b) override { note(b, "return"); }
    Log log;

private:
    // One delegate serves all the fixture's boxes, so the tag in front tells whose event it was,
    // as in "2 end".
    void note(EditBox* b, const std::string& what) {
        log.push_back(std::to_string(b->getTag()) + " " + what);
    }
};

class KeyboardTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        auto owned = std::make_unique<ScriptedKeyboard>();
        // Taken before the move: the services own the keyboard from then on, and this raw pointer
        // is for use until TearDown replaces it.
        keyboard = owned.get();
        services().setKeyboard(std::move(owned));
        email = addBox(1, Vec2(160, 100));
        email->setText("a@b");
        email->setInputMode(EditBox::InputMode::EmailAddress);
        email->setReturnType(EditBox::ReturnType::Done);
        email->setMaxLength(254);
        description = addBox(2, Vec2(160, 300));
    }
    void TearDown() override {
        InputTest::TearDown();
        services().setKeyboard(nullptr);
    }

    // Boxes are 60 high and the tests place them 100 apart, so a tap at one box's position cannot
    // land in another.
    EditBox* addBox(int tag, Vec2 at) {
        EditBox* box = EditBox::create(Size(200, 60), "green_edit.png");
        box->setTag(tag);
        box->setPosition(at);
        box->setDelegate(&delegate);
        scene->addChild(box);
        return box;
    }
    std::vector<std::string> droppedLines() const {
        Log dropped;
        for (const std::string& line : events.lines("log"))
            if (line.find("which is over; dropped") != std::string::npos) dropped.push_back(line);
        return dropped;
    }

    ScriptedKeyboard* keyboard = nullptr;
    NamedDelegate delegate;
    EditBox* email = nullptr;
    EditBox* description = nullptr;
    EventRecorder events;
};

TEST_F(KeyboardTest, EachEditingSessionShowsTheKeyboardWithTheBoxSettingsAndHidesItAfter) {
    tap(Vec2(160, 100));
    email->endEditing();
    tap(Vec2(160, 300));  // an unlimited box with the default settings
    tap(Vec2(160, 300));  // its session goes on
    // The other box still holds session 2, so this hides the keyboard for it before showing
    // session 3.
    email->beginEditing();
    email->removeFromParent();
    // e-mail address is input mode 1, done is return type 1; no limit is -1.
    EXPECT_EQ(keyboard->calls, (Log{"show 1 a@b 1 1 254", "hide 1", "show 2  0 0 -1", "hide 2",
                                    "show 3 a@b 1 1 254", "hide 3"}));
    EXPECT_EQ(keyboard->currentSession(), 0);
}

TEST_F(KeyboardTest, AnswersReachTheBoxOfTheirSession) {
    tap(Vec2(160, 100));
    keyboard->textChanged(1, "parent@example.org");
    // Return ends the session too, logging "end" before "return"; editingEnded below logs "end"
    // alone.
    keyboard->returnPressed(1);
    tap(Vec2(160, 300));
    keyboard->textChanged(2, "The tap keeps running");
    keyboard->editingEnded(2);
    EXPECT_EQ(delegate.log, (Log{"1 begin", "1 changed parent@example.org", "1 end", "1 return", "2 begin",
                                 "2 changed The tap keeps running", "2 end"}));
    EXPECT_EQ(email->getText(), "parent@example.org");
    EXPECT_EQ(description->getText(), "The tap keeps running");
    EXPECT_FALSE(email->isEditing() || description->isEditing());
    // The keyboard closed itself each time: it is not asked to hide.
    EXPECT_EQ(keyboard->calls, (Log{"show 1 a@b 1 1 254", "show 2  0 0 -1"}));
    EXPECT_TRUE(droppedLines().empty());
}

TEST_F(KeyboardTest, AnAnswerForASessionThatIsOverIsDroppedWithOneLogLine) {
    struct Case {
        const char* what;
        std::function<void(EditBox* box, int session)> endSession;
    };
    const Case cases[] = {
        {"the box left its scene", [](EditBox* box, int) { box->removeFromParent(); }},
        {"another box edits", [&](EditBox*, int) { description->beginEditing(); }},
        {"the box ended editing", [](EditBox* box, int) { box->endEditing(); }},
        {"the keyboard returned", [&](EditBox*, int session) { keyboard->returnPressed(session); }},
        {"the keyboard closed", [&](EditBox*, int session) { keyboard->editingEnded(session); }},
    };
    for (const Case& c : cases) {
        EditBox* box = addBox(3, Vec2(160, 200));
        box->beginEditing();
        // Read before the session is ended, for afterwards currentSession no longer gives this
        // number.
        const int session = keyboard->currentSession();
        c.endSession(box, session);
        // Ending the session can itself log events such as "3 end"; they are cleared so that the
        // checks below judge the late answers alone.
        delegate.log.clear();
        events.clear();
        keyboard->textChanged(session, "late");
        keyboard->editingEnded(session);
        keyboard->returnPressed(session);
        // In the case where another box edits, a session is open at this point; the empty log
        // shows that the late text does not go to that box instead.
        EXPECT_TRUE(delegate.log.empty()) << c.what;
        EXPECT_EQ(box->getText(), "") << c.what;
        EXPECT_EQ(droppedLines().size(), 3u) << c.what;
    }
    events.clear();
    // 0 is what currentSession gives when nothing is being edited, and 99 is far beyond the few
    // sessions opened here, so neither belongs to a box.
    for (int session : {0, 99}) keyboard->textChanged(session, "never shown");
    EXPECT_EQ(droppedLines().size(), 2u);
}

TEST_F(KeyboardTest, TheRunnersTypingStillGoesStraightIntoTheBox) {
    // Typing opens a session by itself, and does so before the text changes: the keyboard is shown
    // with the old a@b, and the delegate hears "begin" first.
    email->setTextAsTyped("x@y.z");
    email->endEditing();
    EXPECT_EQ(email->getText(), "x@y.z");
    EXPECT_EQ(delegate.log, (Log{"1 begin", "1 changed x@y.z", "1 end", "1 return"}));
    EXPECT_EQ(keyboard->calls, (Log{"show 1 a@b 1 1 254", "hide 1"}));
}

}  // namespace
}  // namespace engine::testing
