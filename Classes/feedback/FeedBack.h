#pragma once
// The feedback screen: the captured picture full screen, a brush in five colours to draw on it, an
// eraser, a text panel with an e-mail and a description field, Cancel, and Send, which posts the
// annotated picture with both texts to the feedback web service.

#include "feedback/FeedbackLayout.h"
#include "screen/DesignSpace.h"

#include <engine/base/Geometry.h>
#include <engine/scene/EditBox.h>
#include <engine/scene/Layer.h>
#include <engine/scene/Scene.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class HttpClient;
class HttpResponse;
class Menu;
class MenuItemImage;
class MenuItemLabel;
class RenderTexture;
class Sprite;
class Touch;
}  // namespace engine

namespace quillamore {

struct FeedbackTexts;

class FeedBack : public engine::Layer, public engine::EditBoxDelegate {
public:
    static constexpr int kEmailTag = 555;
    // Only so that scripts can type into it; nothing checks it.
    static constexpr int kDescriptionTag = 556;

    // A new scene holding one FeedBack layer, without the shake detector (it would open this screen
    // over itself); null when it cannot be built.
    static engine::Scene* scene();

    bool init() override;
    const char* typeName() const override { return "FeedBack"; }
    // Torn down with the latch still shut (the screen never got its Cancel): re-arms the detector.
    void cleanup() override;

    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;
    // The back key does nothing here.
    void keyBackClicked() override {}

    // Buttons.
    void Call_FeedBack_Cancle(engine::Ref* sender);
    void Call_FeedBack_Send(engine::Ref* sender);
    void Call_Color(engine::Ref* sender);
    void Call_Text(engine::Ref* sender);
    void Call_Erase(engine::Ref* sender);
    void Color_Touch_Method(engine::Ref* sender);
    void CloseTextMethod(engine::Ref* sender);

    // The text fields' delegate.
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;

    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

    // For tests and the dump.
    bool isTextPanelShown() const;
    bool isPaletteClosed() const { return paletteClosed; }
    bool isBusy() const;
    engine::RenderTexture* drawingCanvas() const { return canvas; }
    engine::Sprite* brushSprite() const { return brush; }
    engine::EditBox* emailField() const { return emailBox; }
    engine::EditBox* descriptionField() const { return descriptionBox; }

protected:
    FeedBack() = default;
    ~FeedBack() override;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    bool buildLayout(const FeedbackTexts& texts);
    engine::Sprite* addLayoutSprite(const feedback_layout::SpriteRow& row);
    engine::Menu* addMenu(engine::Node* item, engine::Vec2 designPosition, int z);
    engine::EditBox* addField(float designHeight, const feedback_layout::FieldPlaces& places, int tag,
                              const std::string& placeholder, engine::Color3B placeholderColour);
    void restoreStoredEmail();

    // Drawing, the palette and the tool buttons act only while this holds.
    bool toolsAct() const;
    void setPaletteOpen(bool open);
    void showTextPanel();
    void showControls(bool shown);
    // The field's colours for the address typed so far; the address is stored either way.
    void markEmail(bool valid);
    // A valid address: marked so, its placeholder white again.
    void acceptEmail();
    void rejectEmail();
    void setInputsOn(bool on);

    // Send's second half: the picture, the body, the request.
    bool sendReport();
    std::optional<std::vector<std::uint8_t>> composedPicture();

    DesignSpace space;
    engine::Vec2 touchpoint;
    std::vector<engine::Vec2> stamps;  // where the current move stamps the brush
    bool paletteClosed = true;
    int languageNumber = 0;

    engine::Sprite* screenshot = nullptr;
    engine::RenderTexture* canvas = nullptr;
    engine::Sprite* brush = nullptr;
    engine::MenuItemLabel* cancelButton = nullptr;
    engine::MenuItemLabel* sendButton = nullptr;
    engine::Menu* cancelMenu = nullptr;
    engine::Menu* sendMenu = nullptr;
    engine::MenuItemImage* penButton = nullptr;
    engine::MenuItemImage* textButton = nullptr;
    engine::MenuItemImage* eraserButton = nullptr;
    engine::Menu* toolMenu = nullptr;
    engine::Sprite* colourIndicator = nullptr;
    engine::Sprite* paletteBox = nullptr;
    engine::Menu* paletteMenu = nullptr;
    engine::EditBox* emailBox = nullptr;
    engine::EditBox* descriptionBox = nullptr;
    engine::Menu* closeMenu = nullptr;
    engine::Sprite* spinner = nullptr;
    engine::Sprite* bottomBar = nullptr;
    engine::Sprite* topBar = nullptr;
};

}  // namespace quillamore
