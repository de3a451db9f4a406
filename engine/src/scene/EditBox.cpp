/*
 * Draws a one-field text input and keeps its text while the keyboard service and a delegate take
 * part in the editing. A touch that begins and ends inside the box starts editing; typed text then
 * passes through the length limit before the delegate hears of it, and finishing hides the
 * keyboard before the end is announced. The editing_ flag ties these steps together and is set
 * before each delegate call, because a delegate may call back into the box or remove it. The box
 * receives touches only between entering and leaving a scene.
 */
#include <engine/base/ColorBytes.h>
#include <engine/base/Director.h>
#include <engine/base/Utf8.h>
#include <engine/input/Touch.h>
#include <engine/input/TouchDispatcher.h>
#include <engine/render/NineSlice.h>
#include <engine/render/Renderer.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/EditBox.h>
#include <engine/services/Keyboard.h>
#include <engine/services/Services.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Space kept free at the left and right of the text.
constexpr float kTextInset = 6;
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
    // A box that edited outside any scene never left one.
    if (editing_) services().keyboard().hide(*this);
    if (!touchRegistered_) return;
    // During shutdown the director may already be gone; asking for it this way does not create a
    // new one.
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
    if (editing_) services().keyboard().hide(*this);
    editing_ = false;
    Node::onExit();
}

// Cuts after maxLength_ characters, not bytes, so a UTF-8 sequence is never split. With a limit of
// 2, "aéb" has four bytes: "a" and the first byte of "é" are counted, its second byte is skipped,
// and at "b" the first three bytes are returned. A limit below 1 means none.
std::string EditBox::limited(const std::string& text) const {
    if (maxLength_ < 1) return text;
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (continuesCharacter(text[i])) continue;
        if (characters == maxLength_) return text.substr(0, i);
        ++characters;
    }
    return text;
}

void EditBox::beginEditing() {
    RefPtr<EditBox> self(this);
    if (!editing_) {
        // Set before the delegate is told, so a nested beginEditing() does not announce the start
        // twice.
        editing_ = true;
        if (delegate_) delegate_->editBoxEditingDidBegin(this);
        if (!editing_) return;  // the delegate took the box out of its scene
    }
    // Also while editing: another box may have had the keyboard since.
    services().keyboard().show(*this);
}

void EditBox::changeTypedText(std::string text) {
    // A delegate may take this box out of its scene, dropping the last reference, mid-call.
    RefPtr<EditBox> self(this);
    // Text that arrives while the box is idle starts the editing first, so the delegate hears of
    // the beginning before the change.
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

// The delegate gets the end of editing first and the return after it.
void EditBox::endEditing() {
    RefPtr<EditBox> self(this);
    finishEditing();
    if (delegate_) delegate_->editBoxReturn(this);
}

void EditBox::finishEditing() {
    RefPtr<EditBox> self(this);
    // An idle box is started first, so that the end has a beginning before it.
    if (!editing_) beginEditing();
    // The flag and the keyboard are settled before the delegate is told, so a delegate that starts
    // editing again from its callback keeps the keyboard open.
    editing_ = false;
    services().keyboard().hide(*this);
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

// A hidden parent hides the box without changing the box's own flag, so the whole chain up to the
// root is checked.
bool EditBox::isVisibleWithAncestors() const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool EditBox::containsWorldPoint(Vec2 point) const {
    const Size size = getContentSize();
    // The point is brought into the box's own space, so the test is against a plain rectangle from
    // 0,0 whatever the position or scale of its parents.
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(point));
}

bool EditBox::touchBegan(Touch* touch) {
    return touchEnabled_ && isRunning() && isVisibleWithAncestors() &&
           containsWorldPoint(touch->getLocation());
}

void EditBox::touchEnded(Touch* touch) {
    // A finger that slid off the box before lifting does not open the keyboard.
    if (containsWorldPoint(touch->getLocation())) beginEditing();
}

void EditBox::draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) {
    const Size size = getContentSize();
    const auto alpha = unitToByte(opacity);
    if (!backgroundFile_.empty()) {
        // Fetched at the first draw and held from then on.
        if (!background_)
            background_.reset(Director::getInstance()->textureCache().addImage(backgroundFile_));
        const Color3B tint = getColor();
        TexturedQuad quad;
        quad.texture = background_.get();
        quad.nodeToWorld = nodeToWorld;
        quad.color = Color4B{tint.r, tint.g, tint.b, alpha};
        for (const NineSlicePiece& piece : nineSlice(background_->getContentSize(), size)) {
            // Pieces with no area, as when the box leaves no room for a middle part, are not
            // drawn.
            if (piece.destination.size.width <= 0 || piece.destination.size.height <= 0) continue;
            quad.texturePixels = piece.source;
            quad.local = piece.destination;
            renderer.drawQuad(quad);
        }
    }

    const bool placeholder = text_.empty();
    // Read in place: a box draws every frame, and its texts rarely change.
    const std::string* shownText = placeholder ? &placeholder_ : &text_;
    if (!placeholder && inputFlag_ == InputFlag::Password) {
        // One star a character, in the storage the last frame used.
        masked_.assign(static_cast<std::size_t>(std::count_if(text_.begin(), text_.end(),
                                                              [](char c) { return !continuesCharacter(c); })),
                       '*');
        shownText = &masked_;
    }
    const std::string& shown = *shownText;
    if (shown.empty()) return;
    const std::string& font = placeholder && !placeholderFontName_.empty() ? placeholderFontName_ : fontName_;
    float fontSize = placeholder && placeholderFontSize_ > 0 ? placeholderFontSize_ : fontSize_;
    // With no size set, the text takes half the height of the box: 20 for a height of 40, and
    // never less than 1.
    if (fontSize <= 0) fontSize = std::max(1.0f, size.height / 2);
    // The inset counts on both sides, so a box 100 wide leaves 88 for the text; the lower bound of
    // 1 keeps the width positive in a very narrow box.
    const Size lines(std::max(1.0f, size.width - 2 * kTextInset), 0);
    if (!label_) {
        label_.reset(Label::create(shown, font, fontSize, lines, TextAlignment::Left));
        if (!label_) return;
        // Anchored at the middle of its left edge, so the position set below centres the text
        // vertically.
        label_->setAnchorPoint(Vec2(0, 0.5f));
    }
    // Each setter returns at once when nothing changed, so an idle box renders no new text.
    label_->setString(shown);
    label_->setFontName(font);
    label_->setFontSize(fontSize);
    label_->setDimensions(lines);
    label_->setColor(placeholder ? placeholderFontColor_ : fontColor_);
    label_->setPosition(Vec2(kTextInset, size.height / 2));
    // The label is drawn by hand after the background, so it lies on top of it.
    label_->visit(renderer, nodeToWorld, opacity);
}

}  // namespace engine
