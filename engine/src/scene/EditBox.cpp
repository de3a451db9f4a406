#include <engine/base/Director.h>
#include <engine/input/Touch.h>
#include <engine/input/TouchDispatcher.h>
#include <engine/scene/EditBox.h>

namespace engine {

namespace {
bool isContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
}  // namespace

EditBox* EditBox::create(Size size, const std::string& backgroundFile) {
    return createAutoreleased<EditBox>(size, backgroundFile);
}

bool EditBox::init(Size size, const std::string& backgroundFile) {
    if (!Node::init()) return false;
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    backgroundFile_ = backgroundFile;
    return true;
}

EditBox::~EditBox() {
    if (!touchRegistered_) return;
    if (Director* director = Director::getInstanceIfExists())
        director->touchDispatcher().removeDelegate(this);
}

void EditBox::onEnter() {
    Node::onEnter();
    if (!touchRegistered_) {
        Director::getInstance()->touchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
        touchRegistered_ = true;
    }
}

void EditBox::onExit() {
    if (touchRegistered_) {
        Director::getInstance()->touchDispatcher().removeDelegate(this);
        touchRegistered_ = false;
    }
    // Leaving the scene closes the keyboard without a word to the delegate, which may be leaving too.
    editing_ = false;
    Node::onExit();
}

std::string EditBox::limited(const std::string& text) const {
    if (maxLength_ < 1) return text;
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isContinuationByte(static_cast<unsigned char>(text[i]))) continue;
        if (characters == maxLength_) return text.substr(0, i);
        ++characters;
    }
    return text;
}

void EditBox::beginEditing() {
    if (editing_) return;
    editing_ = true;
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::changeTypedText(std::string text) {
    beginEditing();
    text_ = limited(text);
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::insertText(const std::string& text) {
    changeTypedText(text_ + text);
}

void EditBox::setTextAsTyped(const std::string& text) {
    changeTypedText(text);
}

void EditBox::endEditing() {
    beginEditing();
    editing_ = false;
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
    if (delegate_) delegate_->editBoxReturn(this);
}

bool EditBox::isVisibleWithAncestors() const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool EditBox::containsWorldPoint(Vec2 point) const {
    const Size size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(point));
}

bool EditBox::touchBegan(Touch* touch) {
    return isRunning() && isVisibleWithAncestors() && containsWorldPoint(touch->getLocation());
}

void EditBox::touchEnded(Touch* touch) {
    if (containsWorldPoint(touch->getLocation())) beginEditing();
}

}  // namespace engine
