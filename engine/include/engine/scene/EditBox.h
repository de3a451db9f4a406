#pragma once
// A text field: a box over a stretchable background picture, with text, placeholder, font, colours
// and keyboard settings. It holds the model only; the platform keyboard (or the runner's script)
// types into it through beginEditing / insertText / setTextAsTyped / endEditing, and the delegate
// hears each step. A tap on the box while it runs begins editing. While it edits, the keyboard
// service is asked to show the keyboard for it, and to hide it when editing ends or the box leaves.

#include <engine/base/Ref.h>
#include <engine/input/TouchDelegate.h>
#include <engine/resources/Texture2D.h>
#include <engine/scene/Label.h>
#include <engine/scene/Node.h>

#include <string>

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* editBox) { (void)editBox; }
    virtual void editBoxEditingDidEnd(EditBox* editBox) { (void)editBox; }
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) {
        (void)editBox;
        (void)text;
    }
    virtual void editBoxReturn(EditBox* editBox) { (void)editBox; }
};

class EditBox : public Node, public TargetedTouchDelegate {
public:
    enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
    enum class InputFlag {
        Password,
        Sensitive,
        InitialCapsWord,
        InitialCapsSentence,
        InitialCapsAllCharacters
    };
    enum class ReturnType { Default, Done, Send, Search, Go };

    // Taps are taken at the menus' priority; the box registers after the menus that were in the
    // scene before it, so where the two overlap the edit box wins (later registrations go first).
    static constexpr int kTouchPriority = -128;
    static constexpr int kUnlimitedLength = -1;

    static EditBox* create(Size size, const std::string& backgroundFile);
    bool init(Size size, const std::string& backgroundFile);
    const char* typeName() const override { return "EditBox"; }
    std::string text() const override { return text_; }
    std::string imageName() const override { return backgroundFile_; }

    const std::string& getBackgroundFile() const { return backgroundFile_; }

    // Set by the program: no delegate call, no length limit.
    void setText(const std::string& text) { text_ = text; }
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& placeholder) { placeholder_ = placeholder; }
    const std::string& getPlaceHolder() const { return placeholder_; }

    void setFont(const std::string& name, float size) {
        fontName_ = name;
        fontSize_ = size;
    }
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }
    void setFontColor(Color3B color) { fontColor_ = color; }
    Color3B getFontColor() const { return fontColor_; }
    void setPlaceholderFont(const std::string& name, float size) {
        placeholderFontName_ = name;
        placeholderFontSize_ = size;
    }
    const std::string& getPlaceholderFontName() const { return placeholderFontName_; }
    float getPlaceholderFontSize() const { return placeholderFontSize_; }
    void setPlaceholderFontColor(Color3B color) { placeholderFontColor_ = color; }
    Color3B getPlaceholderFontColor() const { return placeholderFontColor_; }

    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    ReturnType getReturnType() const { return returnType_; }
    // In characters (UTF-8 code points); kUnlimitedLength or any value below 1 means no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }

    // Not owned; clear it before the delegate goes away.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // --- typing, as the keyboard delivers it. Typing or ending without a begin begins first, so the
    // delegate always hears did-begin before anything else of an editing session.
    void beginEditing();
    // Appends text, cut to the maximum length; text-changed.
    void insertText(const std::string& text);
    // Replaces the whole text, cut to the maximum length; text-changed.
    void setTextAsTyped(const std::string& text);
    // did-end, then return.
    void endEditing();
    // did-end alone: the keyboard went away without the return key.
    void finishEditing();
    bool isEditing() const { return editing_; }

    // While off, taps on the box neither begin editing nor stop at it; typing is untouched.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }

    void onEnter() override;
    void onExit() override;

    // The background in nine slices, tinted by the node colour, then the text (or the placeholder
    // in its colour) from the left, centred in height.
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) override;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch*) override {}
    // Editing begins when the tap ends inside the box.
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch*) override {}

protected:
    EditBox() = default;
    ~EditBox() override;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    bool containsWorldPoint(Vec2 point) const;
    bool isVisibleWithAncestors() const;
    std::string limited(const std::string& text) const;
    void changeTypedText(std::string text);

    std::string backgroundFile_;
    std::string text_;
    std::string placeholder_;
    std::string masked_;  // a password box's text as drawn
    std::string fontName_;
    float fontSize_ = 0;
    Color3B fontColor_;
    std::string placeholderFontName_;
    float placeholderFontSize_ = 0;
    Color3B placeholderFontColor_{166, 166, 166};
    InputMode inputMode_ = InputMode::Any;
    InputFlag inputFlag_ = InputFlag::InitialCapsSentence;
    ReturnType returnType_ = ReturnType::Default;
    int maxLength_ = kUnlimitedLength;
    EditBoxDelegate* delegate_ = nullptr;
    bool editing_ = false;
    bool touchEnabled_ = true;
    bool touchRegistered_ = false;
    // Made on the first draw: a box that is never shown loads nothing.
    RefPtr<Texture2D> background_;
    RefPtr<Label> label_;
};

}  // namespace engine
