/*
 * Lets the player draw on a captured picture, enter an e-mail address and a description, and leave
 * by Cancel. init builds the nodes in one pass and the handlers then use them unchecked, so a
 * failed build has to fail init. Strokes are stamped into a transparent canvas above the picture,
 * which is why erasing leaves the picture whole. A shown text panel stops both the drawing and the
 * tool buttons, while an open palette only hides during a stroke. The e-mail text goes to the
 * store with each change and is read back when the screen is built again.
 */
#include "feedback/FeedBack.h"

#include "app/CurrentLanguage.h"
#include "app/GameState.h"
#include "app/HostBridge.h"
#include "app/Languages.h"
#include "app/PersistedKeys.h"
#include "feedback/EmailRule.h"
#include "feedback/FeedbackTexts.h"
#include "feedback/Palette.h"
#include "feedback/ReportBody.h"
#include "feedback/Stroke.h"
#include "feedback/XmlText.h"
#include "screen/Screen.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISMemoryManagement.h"
#include "toolkit/AISNavigation.h"
#include "toolkit/AISRepeatForever.h"
#include "toolkit/AISRotateBy.h"
#include "toolkit/AISScaleTo.h"

#include <engine/input/Touch.h>
#include <engine/resources/Texture2D.h>
#include <engine/scene/Label.h>
#include <engine/scene/Menu.h>
#include <engine/scene/MenuItem.h>
#include <engine/scene/RenderTexture.h>
#include <engine/scene/Sprite.h>
#include <engine/services/Log.h>
#include <engine/services/Services.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace quillamore {

namespace layout = feedback_layout;

namespace {

// Both flags change together here, but a stroke hides menus by visibility alone, so the enabled
// flag can still tell that the palette is open.
void setMenuShown(engine::Menu* menu, bool shown) {
    menu->setVisible(shown);
    menu->setEnabled(shown);
}

}  // namespace

engine::Scene* FeedBack::scene() {
    return sceneHolding<FeedBack>();
}

// The fields hold this screen as their delegate and must not call it once it is gone. A build that
// stopped early may have left them null.
FeedBack::~FeedBack() {
    for (engine::EditBox* box : {emailBox, descriptionBox})
        if (box) box->setDelegate(nullptr);
}

// The latch is shut only while a screen exists to open it again: one replaced in the frame it was
// opened in (by a button or the host's back at the same moment) never showed its Cancel.
void FeedBack::cleanup() {
    // 2 is the shut latch and 1 the open one. After Cancel it is already 1, and other values are
    // left alone.
    if (Check_Open == 2) Check_Open = 1;
    Layer::cleanup();
}

bool FeedBack::init() {
    if (!Layer::init()) return false;
    HostBridge::hideMore();
    paletteClosed = true;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    // Sizes and positions in buildLayout are scaled through this, so it has to be set first.
    space = DesignSpace::current();
    AISMemoryManagement::releaseAllImageCatch();
    AISMemoryManagement::releaseUnusedImageCatch();

    languageNumber = currentLanguageNumber();
    const FeedbackTexts& texts = feedbackTexts(languageNumber);
    showMessage(texts.opening);
    if (!buildLayout(texts)) return false;
    // Needs the e-mail field, so it can only follow a complete build.
    restoreStoredEmail();
    return true;
}

engine::Sprite* FeedBack::addLayoutSprite(const layout::SpriteRow& row) {
    AISImage* sprite = AISImage::imageAdd(row.file);
    if (!sprite) return nullptr;
    sprite->setPosition(space.point(row.position));
    // Full and WideBar stretch each axis on its own, while the mean scales keep the picture's
    // proportions. With scaleX 1.5 and scaleY 2, WideBar gives 3.75 by 2.
    switch (row.scale) {
        case layout::Scale::None:
            break;
        case layout::Scale::Full:
            sprite->setScale(space.scaleX, space.scaleY);
            break;
        case layout::Scale::Mean:
            sprite->setScale(space.meanScale);
            break;
        case layout::Scale::QuarterMean:
            sprite->setScale(space.meanScale / 4);
            break;
        case layout::Scale::WideBar:
            sprite->setScale(2.5f * space.scaleX, space.scaleY);
            break;
    }
    sprite->setVisible(row.visible);
    // The screen owns the sprite from here on; the returned pointer is only borrowed.
    addChild(sprite, row.z);
    return sprite;
}

engine::Menu* FeedBack::addMenu(engine::Node* item, engine::Vec2 designPosition, int z) {
    // A null item passes the cast as null and comes out as a null menu, so callers can make a
    // button and its menu and check only the menu.
    auto* menuItem = dynamic_cast<engine::MenuItem*>(item);
    engine::Menu* menu = menuItem ? engine::Menu::createWithItem(menuItem) : nullptr;
    if (!menu) return nullptr;
    menu->setPosition(space.point(designPosition));
    addChild(menu, z);
    return menu;
}

engine::EditBox* FeedBack::addField(float designHeight, const layout::FieldPlaces& places, int tag,
                                    const std::string& placeholder, engine::Color3B placeholderColour) {
    engine::EditBox* box =
        engine::EditBox::create(engine::Size(layout::kFieldWidth * space.scaleX, designHeight * space.scaleY),
                                layout::kFieldBackground);
    if (!box) return nullptr;
    // Fields start at their hidden place, which is what isTextPanelShown reads as closed.
    box->setPosition(space.point(places.hidden));
    box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The edit callbacks serve both fields and tell them apart by this tag.
    box->setTag(tag);
    box->setPlaceHolder(placeholder);
    box->setPlaceholderFontColor(placeholderColour);
    // The cast to int drops the fraction, so a scaled size of 38.4 becomes 38.
    box->setFont(layout::kLabelFont,
                 static_cast<float>(static_cast<int>(layout::kFieldFontSize * space.scaleX)));
    box->setFontColor(layout::kBlack);
    box->setDelegate(this);
    addChild(box, layout::kFieldZ);
    return box;
}

bool FeedBack::buildLayout(const FeedbackTexts& texts) {
    const engine::Size window = space.window;
    const engine::Vec2 centre = space.point(layout::kCentre);

    const std::string screenshotPath =
        (std::filesystem::path(engine::services().platform().writableFolder()) / layout::kScreenshotFile)
            .string();
    // A missing picture is logged but not fatal: an empty sprite takes its place and the rest of
    // the screen still works.
    engine::Texture2D* captured = engine::Texture2D::createWithPngFileAt(screenshotPath);
    if (!captured) engine::log("FeedBack: no captured picture at \"%s\"", screenshotPath.c_str());
    screenshot = captured ? engine::Sprite::createWithTexture(captured) : engine::Sprite::create();
    if (!screenshot) return false;
    screenshot->setPosition(centre);
    addChild(screenshot);

    // As large as the window and centred on it, so a brush position in the screen's points lands
    // on the same spot of the canvas. Added after the picture at the same depth, it draws above
    // it.
    canvas = engine::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (!canvas) return false;
    canvas->setPosition(centre);
    addChild(canvas);

    // This one node is the stamp for all strokes; it is moved and drawn into the canvas, and
    // parked when the finger lifts.
    brush = addLayoutSprite(layout::kBrush);
    if (!brush) return false;
    brush->setColor(layout::kBrushColour);

    auto labelButton = [&](const char* text, engine::SEL_MenuHandler handler) -> engine::MenuItemLabel* {
        engine::Label* label = engine::Label::create(text, layout::kLabelFont, layout::kLabelFontSize);
        engine::MenuItemLabel* item = label ? engine::MenuItemLabel::create(label, this, handler) : nullptr;
        if (item) item->setScale(space.scaleX, space.scaleY);
        return item;
    };
    cancelButton = labelButton(texts.cancel, menu_selector(FeedBack::Call_FeedBack_Cancle));
    sendButton = labelButton(texts.send, menu_selector(FeedBack::Call_FeedBack_Send));
    cancelMenu = addMenu(cancelButton, layout::kCancelMenu, layout::kTopMenuZ);
    sendMenu = addMenu(sendButton, layout::kSendMenu, layout::kTopMenuZ);
    if (!cancelMenu || !sendMenu) return false;

    // The same file serves as the normal and the pressed picture.
    auto imageButton = [&](const std::string& file, engine::SEL_MenuHandler handler, float sx, float sy) {
        engine::MenuItemImage* item = engine::MenuItemImage::create(file, file, this, handler);
        if (item) item->setScale(sx, sy);
        return item;
    };
    penButton =
        imageButton(layout::kPenFile, menu_selector(FeedBack::Call_Color), space.scaleX, space.scaleY);
    textButton =
        imageButton(layout::kTextFile, menu_selector(FeedBack::Call_Text), space.scaleX, space.scaleY);
    eraserButton =
        imageButton(layout::kEraserFile, menu_selector(FeedBack::Call_Erase), space.scaleX, space.scaleY);
    if (!penButton || !textButton || !eraserButton) return false;
    toolMenu = engine::Menu::createWithArray({penButton, textButton, eraserButton});
    if (!toolMenu) return false;
    toolMenu->alignItemsHorizontallyWithPadding(layout::kToolGap * space.scaleX);
    toolMenu->setPosition(space.point(layout::kToolMenu));
    addChild(toolMenu, layout::kToolMenuZ);

    // A child of the pen button, placed at half its content size, so it stays centred on the
    // button and scales with it.
    colourIndicator =
        AISImage::imageAdd(penButton, layout::kColourIndicatorFile, penButton->getContentSize().width / 2,
                           penButton->getContentSize().height / 2);
    if (!colourIndicator) return false;
    colourIndicator->setColor(layout::kColourIndicatorColour);

    paletteBox = addLayoutSprite(layout::kPaletteBox);
    if (!paletteBox) return false;
    std::vector<engine::MenuItem*> colourButtons;
    for (const PaletteColour& entry : paletteColours()) {
        char file[64];
        // Files count from 1: the first colour tag gives 1, the one after it 2. The tag itself is
        // what Color_Touch_Method looks up later.
        std::snprintf(file, sizeof file, layout::kColourButtonFile, entry.tag - kFirstColourTag + 1);
        engine::MenuItemImage* button =
            imageButton(file, menu_selector(FeedBack::Color_Touch_Method), space.meanScale, space.meanScale);
        if (!button) return false;
        button->setTag(entry.tag);
        colourButtons.push_back(button);
    }
    paletteMenu = engine::Menu::createWithArray(colourButtons);
    if (!paletteMenu) return false;
    paletteMenu->alignItemsHorizontallyWithPadding(layout::kColourGap * space.scaleX);
    paletteMenu->setPosition(space.point(layout::kPaletteMenu));
    addChild(paletteMenu, layout::kPaletteMenuZ);
    // Matches paletteClosed, which init set to true before the build.
    setMenuShown(paletteMenu, false);

    emailBox = addField(layout::kEmailFieldHeight, layout::kEmailPlaces, kEmailTag, texts.emailPlaceholder,
                        layout::kWhite);
    descriptionBox = addField(layout::kDescriptionFieldHeight, layout::kDescriptionPlaces, kDescriptionTag,
                              texts.descriptionPlaceholder, layout::kDescriptionPlaceholderColour);
    if (!emailBox || !descriptionBox) return false;
    // Red until an address passes the check, so an empty field starts out red.
    emailBox->setColor(layout::kRed);
    emailBox->setInputMode(engine::EditBox::InputMode::EmailAddress);
    emailBox->setMaxLength(static_cast<int>(kMaxEmailCharacters));
    descriptionBox->setReturnType(engine::EditBox::ReturnType::Done);
    descriptionBox->setMaxLength(static_cast<int>(kMaxDescriptionCharacters));

    engine::MenuItemImage* closeButton = imageButton(
        layout::kCloseButtonFile, menu_selector(FeedBack::CloseTextMethod), space.scaleX, space.scaleY);
    closeMenu = addMenu(closeButton, layout::kCloseMenu, layout::kCloseMenuZ);
    if (!closeMenu) return false;
    setMenuShown(closeMenu, false);

    spinner = addLayoutSprite(layout::kSpinner);
    bottomBar = addLayoutSprite(layout::kBottomBar);
    topBar = addLayoutSprite(layout::kTopBar);
    engine::Sprite* flash = addLayoutSprite(layout::kFlash);
    if (!spinner || !bottomBar || !topBar || !flash) return false;
    // Each repetition is a full turn of 360 degrees and ends where it began, so the spin shows no
    // jump.
    spinner->runAction(
        AISRepeatForever::applyRepeatForever(AISRotateBy::applyRotate(layout::kSpinnerTurnSeconds, 360)));
    bottomBar->setColor(layout::kBarColour);
    topBar->setColor(layout::kBarColour);
    // Shrinks to nothing once and is not needed again, so no member keeps it.
    flash->runAction(AISScaleTo::applyScale(layout::kFlashSeconds, 0));
    return true;
}

void FeedBack::restoreStoredEmail() {
    // setText takes any length: the field's own limit applies to what was stored, as to what is typed.
    const std::string stored = engine::services().store().getStringForKey(kKeyEmailAddress);
    // An empty store leaves the placeholder in view.
    if (!stored.empty()) emailBox->setText(std::string(firstCharacters(stored, kMaxEmailCharacters)));
    // Judges the text as the field now holds it. If it passes, acceptEmail also writes it back, so
    // a shortened address replaces the longer stored one.
    if (isValidEmailAddress(emailBox->getText())) acceptEmail();
}

// --- drawing

bool FeedBack::isTextPanelShown() const {
    // The panel has no flag of its own; the field's height tells. The hidden place must therefore
    // have a negative y and the shown place must not.
    return descriptionBox->getPositionY() >= 0;
}

bool FeedBack::toolsAct() const {
    // While an action runs on the description field its height settles nothing, so the tools wait
    // for that too.
    return !isTextPanelShown() && descriptionBox->numberOfRunningActions() == 0;
}

void FeedBack::showControls(bool shown) {
    // Changes visibility only. The palette and the close button are left out, so the touch
    // handlers deal with the palette themselves.
    for (engine::Node* node : {static_cast<engine::Node*>(cancelMenu), static_cast<engine::Node*>(sendMenu),
                               static_cast<engine::Node*>(toolMenu), static_cast<engine::Node*>(bottomBar),
                               static_cast<engine::Node*>(topBar)})
        node->setVisible(shown);
}

void FeedBack::touchesBegan(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    // Nothing is stamped here, so a tap without a move leaves no mark and hides no controls.
    touchpoint = convertToNodeSpace(touches.front()->getLocation());
}

void FeedBack::touchesMoved(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    // Only the first touch draws; further fingers are ignored.
    const engine::Touch* touch = touches.front();
    const engine::Vec2 current = convertToNodeSpace(touch->getLocation());
    const engine::Vec2 previous = convertToNodeSpace(touch->getPreviousLocation());
    touchpoint = current;
    if (isTextPanelShown()) return;

    // Stamps reach the canvas only between begin and end. The canvas is not cleared, so earlier
    // strokes remain.
    canvas->begin();
    brushStamps(current, previous, stamps);
    // One move can give several stamps, all made by moving the same brush node and drawing it
    // again.
    for (const engine::Vec2& stamp : stamps) {
        brush->setPosition(stamp);
        canvas->visitInto(brush);
    }
    canvas->end();

    // The palette stays open (its menu enabled) and comes back when the finger lifts.
    if (paletteMenu->isEnabled()) {
        paletteMenu->setVisible(false);
        paletteBox->setVisible(false);
    }
    showControls(false);
}

void FeedBack::touchesEnded(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    touchpoint = convertToNodeSpace(touches.front()->getLocation());
    engine::log("x--->%f,y--->%f", touchpoint.x, touchpoint.y);
    // The brush is also a child of the screen, so without this it would stay in view at the last
    // stamp.
    brush->setPosition(layout::kParkedBrush);
    showControls(true);
    if (paletteMenu->isEnabled()) {
        paletteMenu->setVisible(true);
        paletteBox->setVisible(true);
    }
}

// --- palette, text panel, eraser

void FeedBack::setPaletteOpen(bool open) {
    // Menu, box and paletteClosed change together here; setting one alone would make the next
    // press of the pen button act wrongly.
    setMenuShown(paletteMenu, open);
    paletteBox->setVisible(open);
    paletteClosed = !open;
}

void FeedBack::Call_Color(engine::Ref*) {
    if (!toolsAct()) return;
    // Passing the closed flag as the new open state makes this a toggle: closed is true, so open
    // becomes true and closed false.
    setPaletteOpen(paletteClosed);
}

void FeedBack::Color_Touch_Method(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    const std::optional<engine::Color3B> colour = button ? paletteColour(button->getTag()) : std::nullopt;
    // A sender without a known colour tag changes nothing, and the palette stays open.
    if (!colour) return;
    brush->setColor(*colour);
    colourIndicator->setColor(*colour);
    setPaletteOpen(false);
}

void FeedBack::showTextPanel() {
    emailBox->setPosition(space.point(layout::kEmailPlaces.shown));
    descriptionBox->setPosition(space.point(layout::kDescriptionPlaces.shown));
    setMenuShown(closeMenu, true);
}

void FeedBack::Call_Text(engine::Ref*) {
    if (!toolsAct()) return;
    // Has to close before the panel opens, because the pen button does nothing while the panel is
    // shown.
    setPaletteOpen(false);
    showTextPanel();
}

void FeedBack::CloseTextMethod(engine::Ref*) {
    setMenuShown(closeMenu, false);
    // Only the positions change, so both texts are still there when the panel opens again.
    emailBox->setPosition(space.point(layout::kEmailPlaces.hidden));
    descriptionBox->setPosition(space.point(layout::kDescriptionPlaces.hidden));
}

void FeedBack::Call_Erase(engine::Ref*) {
    if (!toolsAct()) return;
    // Clears to full transparency; the picture is a separate sprite below and the brush keeps its
    // colour.
    canvas->clear(0, 0, 0, 0);
}

// --- the e-mail field

void FeedBack::markEmail(bool valid) {
    if (valid) {
        engine::log("Yes Valid");
        emailBox->setColor(layout::kWhite);
        emailBox->setFontColor(layout::kBlack);
    }
    // Stored whether valid or not, so a half-typed address comes back on the next visit.
    storeString(kKeyEmailAddress, emailBox->getText());
    if (!valid) emailBox->setColor(layout::kRed);
}

void FeedBack::acceptEmail() {
    markEmail(true);
    emailBox->setPlaceholderFontColor(layout::kWhite);
}

void FeedBack::rejectEmail() {
    emailBox->setColor(layout::kRed);
    emailBox->setFontColor(layout::kBlack);
    emailBox->setPlaceholderFontColor(layout::kWhite);
}

void FeedBack::editBoxTextChanged(engine::EditBox* editBox, const std::string& text) {
    if (editBox->getTag() != kEmailTag) return;
    // Runs while typing, so a bad address only turns the field red; the message waits until
    // editing ends.
    markEmail(isValidEmailAddress(text));
}

void FeedBack::editBoxEditingDidEnd(engine::EditBox* editBox) {
    if (editBox->getTag() != kEmailTag) return;
    if (isValidEmailAddress(emailBox->getText())) return acceptEmail();
    // A field left empty ends here too, since the check asks for a leading letter.
    showMessage(feedbackTexts(languageNumber).invalidEmail);
    // rejectEmail only recolours the field, so the text is stored separately.
    storeString(kKeyEmailAddress, emailBox->getText());
    rejectEmail();
}

// --- Cancel

void FeedBack::Call_FeedBack_Cancle(engine::Ref*) {
    // Opens the latch before leaving, so cleanup finds nothing left to do.
    Check_Open = 1;
    // init hid this whatever the value was; it comes back only for screen value 1.
    if (var_chk_screen == 1) HostBridge::showMore();
    engine::log("Open Web View......");
    HostBridge::showAd();
    AISNavigation::popView();
}

}  // namespace quillamore
