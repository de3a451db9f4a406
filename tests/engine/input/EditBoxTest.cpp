/*
 * Drives an EditBox by direct typing calls and by taps, and compares what its delegate hears with
 * an expected list. The recording delegate turns each callback into one string, so a single
 * comparison checks order, number of calls and text. Typing calls work on a box that is in no
 * scene, while taps count only once it is in the running scene and visible. A second delegate
 * removes the box from inside a callback, to check that a session still runs to its end.
 */
#include "InputTestSupport.h"

#include <engine/scene/EditBox.h>
#include <engine/scene/Menu.h>
#include <engine/scene/MenuItem.h>

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

class RecordingDelegate : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { log.push_back("begin"); }
    // The text is read back from the box here, while "changed" records the argument it was given,
    // so the log covers both ways of learning the text.
    void editBoxEditingDidEnd(EditBox* box) override { log.push_back("end " + box->getText()); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { log.push_back("changed " + text); }
    void editBoxReturn(EditBox*) override { log.push_back("return"); }
    Log log;
};

class EditBoxTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // Until a test adds the box to the scene, the autorelease pool holds the only reference,
        // so a director tick before that would free it. The base SetUp does its own tick before
        // the box exists.
        box = EditBox::create(Size(200, 60), "green_edit.png");
        box->setDelegate(&delegate);
    }
    EditBox* box = nullptr;
    RecordingDelegate delegate;
};

TEST_F(EditBoxTest, TypingSessionReachesTheDelegateInOrder) {
    box->beginEditing();
    box->insertText("ab");
    box->insertText("c");
    // insertText adds to what is there, whereas this replaces the whole text. Either way the
    // delegate gets the complete new text, once per call.
    box->setTextAsTyped("xyz");
    box->endEditing();
    EXPECT_EQ(delegate.log, (Log{"begin", "changed ab", "changed abc", "changed xyz", "end xyz", "return"}));
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->text(), "xyz");
}

TEST_F(EditBoxTest, TypingOrSubmittingWithoutABeginStartsTheSessionFirst) {
    box->setTextAsTyped("a@b.c");
    box->endEditing();
    // The first endEditing closed the session, so this one opens another and submits it: "begin",
    // "end", "return". No "changed" comes, as the text stayed the same.
    box->endEditing();
    EXPECT_EQ(delegate.log,
              (Log{"begin", "changed a@b.c", "end a@b.c", "return", "begin", "end a@b.c", "return"}));
}

TEST_F(EditBoxTest, TypedTextIsCutToTheMaximumLengthInCharacters) {
    struct Case {
        int maxLength;
        std::string typed, kept;
    };
    // The limit counts characters, not bytes, and never splits one. In the third case each
    // character takes three bytes, so a limit of 3 keeps 9 of the 12 bytes. A limit of 0 means no
    // limit, just as kUnlimitedLength does.
    const Case cases[] = {
        {5, "hello world", "hello"},
        {5, "h\xC3\xA9llo w\xC3\xB6rld", "h\xC3\xA9llo"},  // é is two bytes, one character
        {3, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
        {5, "abc", "abc"},
        {EditBox::kUnlimitedLength, "no limit at all", "no limit at all"},
        {0, "zero means none", "zero means none"},
    };
    for (const Case& c : cases) {
        box->setMaxLength(c.maxLength);
        box->setTextAsTyped(c.typed);
        EXPECT_EQ(box->getText(), c.kept) << c.typed;
        // The delegate hears the text as cut, not as typed. Only the last entry is checked because
        // the log keeps growing over the cases.
        EXPECT_EQ(delegate.log.back(), "changed " + c.kept);
    }
    box->setMaxLength(4);
    box->setTextAsTyped("abc");
    // Three of four characters are taken, so of "def" only "d" still fits.
    box->insertText("def");
    EXPECT_EQ(box->getText(), "abcd");
}

TEST_F(EditBoxTest, ProgramSetTextIsSilentAndUnlimited) {
    box->setMaxLength(2);
    box->setText("longer than two");
    EXPECT_EQ(box->getText(), "longer than two");
    // Not even "begin" is logged: setting the text from the program opens no session.
    EXPECT_TRUE(delegate.log.empty());
}

TEST_F(EditBoxTest, KeepsItsSettings) {
    box->setPlaceHolder("Enter your email...");
    box->setFont("Verdana", 20);
    box->setFontColor(Color3B{0, 0, 0});
    box->setPlaceholderFontColor(Color3B{255, 255, 255});
    box->setInputMode(EditBox::InputMode::EmailAddress);
    box->setInputFlag(EditBox::InputFlag::Sensitive);
    box->setReturnType(EditBox::ReturnType::Done);
    box->setTag(555);
    EXPECT_EQ(box->getPlaceHolder(), "Enter your email...");
    EXPECT_EQ(box->getFontName(), "Verdana");
    EXPECT_EQ(box->getFontSize(), 20);
    EXPECT_EQ(box->getFontColor(), (Color3B{0, 0, 0}));
    EXPECT_EQ(box->getPlaceholderFontColor(), (Color3B{255, 255, 255}));
    EXPECT_EQ(box->getInputMode(), EditBox::InputMode::EmailAddress);
    EXPECT_EQ(box->getInputFlag(), EditBox::InputFlag::Sensitive);
    EXPECT_EQ(box->getReturnType(), EditBox::ReturnType::Done);
    EXPECT_EQ(box->getTag(), 555);
    // None of these was set above; they come from the arguments of create and from the box's
    // defaults.
    EXPECT_EQ(box->getBackgroundFile(), "green_edit.png");
    EXPECT_EQ(box->getContentSize(), Size(200, 60));
    EXPECT_EQ(box->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_STREQ(box->typeName(), "EditBox");
}

TEST_F(EditBoxTest, TapOnTheBoxWhileRunningBeginsEditing) {
    box->setPosition(Vec2(160, 100));  // covers x 60..260, y 70..130
    tap(Vec2(160, 100));
    EXPECT_TRUE(delegate.log.empty()) << "not in the scene yet";

    scene->addChild(box);
    tap(Vec2(50, 100));
    EXPECT_TRUE(delegate.log.empty()) << "outside the box";
    // The press is inside the box, but the lift at x 300 is past its right edge at 260. Both ends
    // of a tap must be inside.
    down(Vec2(250, 125));
    up(Vec2(300, 125));
    EXPECT_TRUE(delegate.log.empty()) << "the finger left the box before lifting";
    tap(Vec2(250, 125));
    EXPECT_EQ(delegate.log, (Log{"begin"}));

    delegate.log.clear();
    box->endEditing();
    box->setVisible(false);
    tap(Vec2(160, 100));
    // Nothing was typed, so "end " carries an empty text. Both entries come from endEditing; the
    // tap on the hidden box adds none.
    EXPECT_EQ(delegate.log, (Log{"end ", "return"}));
}

TEST_F(EditBoxTest, BoxTakesTapsOverAMenuThatWasThereBeforeIt) {
    Log fired;
    MenuItem* backdrop = MenuItem::create([&](Ref*) { fired.push_back("backdrop"); });
    backdrop->setContentSize(Size(320, 480));
    scene->addChild(Menu::createWithItem(backdrop));
    box->setPosition(Vec2(160, 100));
    // The box joins the scene after the menu, and this order is what gives it the tap.
    scene->addChild(box);

    tap(Vec2(160, 100));
    EXPECT_EQ(delegate.log, (Log{"begin"}));
    EXPECT_TRUE(fired.empty());
}

// A delegate that takes the box out of its scene, dropping the last reference, from one of its calls.
class RemovingDelegate : public RecordingDelegate {
public:
    void editBoxEditingDidBegin(EditBox* b) override { step("begin", b); }
    void editBoxEditingDidEnd(EditBox* b) override { step("end", b); }
    void editBoxTextChanged(EditBox* b, const std::string&) override { step("changed", b); }
    void editBoxReturn(EditBox* b) override { step("return", b); }
    std::string removeIn;

private:
    // Logs before removing, and does not touch the box afterwards, since removal may destroy it.
    // The text is left out, so entries are bare call names that can be compared with removeIn.
    void step(const std::string& call, EditBox* b) {
        log.push_back(call);
        if (call == removeIn) b->removeFromParent();
    }
};

TEST_F(EditBoxTest, DelegateMayDropTheBoxFromInsideItsOwnCall) {
    struct Case {
        const char* removeIn;
        bool submit;  // else type
        Log log;
    };
    // Whichever call drops the box, the calls still due arrive. With "begin" and submit, for
    // example, the box leaves its scene in the first callback, yet "end" and "return" follow.
    const Case cases[] = {
        {"begin", false, {"begin", "changed"}},
        {"changed", false, {"begin", "changed"}},
        {"begin", true, {"begin", "end", "return"}},
        {"end", true, {"begin", "end", "return"}},
    };
    for (const Case& c : cases) {
        RemovingDelegate removing;
        removing.removeIn = c.removeIn;
        EditBox* owned = EditBox::create(Size(200, 60), "green_edit.png");
        owned->setDelegate(&removing);
        scene->addChild(owned);
        director->tick(kFrame);  // the pool lets go: the scene holds the only reference
        if (c.submit) {
            owned->endEditing();
        } else {
            owned->setTextAsTyped("typed");
        }
        // The box has lost its last reference by now, so the checks look at the delegate's log and
        // the scene, not at owned.
        EXPECT_EQ(removing.log, c.log) << c.removeIn;
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    }
}

}  // namespace
}  // namespace engine::testing
