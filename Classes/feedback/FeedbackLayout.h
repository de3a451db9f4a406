#pragma once
// Where the feedback screen's nodes go, in design space (768 x 1024, mapped to the window like every
// screen). The window-relative places reduce to design points: W / 2 is x 384, H - 50 sy is y 974,
// and H is 1024.

#include <engine/base/Geometry.h>

namespace quillamore::feedback_layout {

// Scale rules: the design scales sx, sy and their mean m.
enum class Scale { None, Full, Mean, QuarterMean, WideBar };

struct SpriteRow {
    const char* file;
    engine::Vec2 position;
    Scale scale;
    int z;
    bool visible;
};

inline constexpr const char* kScreenshotFile = "FeddBackImage.png";
inline constexpr const char* kComposedPictureFile = "Save_FeedBack_Image.png";
inline constexpr const char* kShutterSound = "Feedback-ShutterSound.ogg";
inline constexpr const char* kLabelFont = "Verdana";
inline constexpr float kLabelFontSize = 35;

inline constexpr engine::Vec2 kCentre{384, 512};
inline constexpr engine::Vec2 kParkedBrush{4546, 45564};  // window points

inline constexpr SpriteRow kBrush{"Brush.png", {0, 0}, Scale::QuarterMean, -1, true};
inline constexpr engine::Color3B kBrushColour{200, 63, 44};

inline constexpr engine::Vec2 kCancelMenu{145, 974};
inline constexpr engine::Vec2 kSendMenu{650, 974};
inline constexpr int kTopMenuZ = 26;

inline constexpr const char* kPenFile = "Feedback-pen@2x~ipad.png";
inline constexpr const char* kTextFile = "Feedback-T@2x~ipad.png";
inline constexpr const char* kEraserFile = "Feedback-delete@2x~ipad.png";
inline constexpr engine::Vec2 kToolMenu{384, 50};
inline constexpr float kToolGap = 150;  // design x units
inline constexpr int kToolMenuZ = 23;

inline constexpr const char* kColourIndicatorFile = "Color_Displayer.png";
inline constexpr engine::Color3B kColourIndicatorColour{255, 0, 0};

inline constexpr SpriteRow kPaletteBox{
    "Feedback-colorContainer@2x~ipad.png", {325, 146}, Scale::Full, 23, false};
inline constexpr const char* kColourButtonFile = "Feedback-color%d@2x~ipad.png";
inline constexpr engine::Vec2 kPaletteMenu{325, 150};
inline constexpr float kColourGap = 23;
inline constexpr int kPaletteMenuZ = 23;

inline constexpr const char* kFieldBackground = "green_edit.png";
inline constexpr float kFieldWidth = 668;  // W - 100 sx
inline constexpr float kEmailFieldHeight = 60;
inline constexpr float kDescriptionFieldHeight = 400;
inline constexpr float kFieldFontSize = 20;  // times sx, integer part
// A text field's two places: in the panel, and hidden below the window.
struct FieldPlaces {
    engine::Vec2 shown;
    engine::Vec2 hidden;
};
inline constexpr FieldPlaces kEmailPlaces{{384, 800}, {384, 800 - 1024}};  // 800 sy; 800 sy - H
// H / 2 + 30 sy in the panel, but hidden at H / 2 - H: not straight under its panel place.
inline constexpr FieldPlaces kDescriptionPlaces{{384, 542}, {384, 512 - 1024}};
inline constexpr int kFieldZ = 25;
inline constexpr engine::Color3B kDescriptionPlaceholderColour{166, 166, 166};

inline constexpr const char* kCloseButtonFile = "Close_Button_FeedBack.png";
inline constexpr engine::Vec2 kCloseMenu{670, 900};
inline constexpr int kCloseMenuZ = 50;

inline constexpr SpriteRow kSpinner{"FeedBackLoading.png", kCentre, Scale::Mean, 50, false};
inline constexpr float kSpinnerTurnSeconds = 1.5f;
inline constexpr SpriteRow kBottomBar{
    "Feedback-colorContainer@2x~ipad.png", {384, 46}, Scale::WideBar, 15, true};
inline constexpr SpriteRow kTopBar{
    "Feedback-colorContainer@2x~ipad.png", {384, 978}, Scale::WideBar, 15, true};
inline constexpr engine::Color3B kBarColour{114, 123, 132};
inline constexpr SpriteRow kFlash{"flash.png", kCentre, Scale::Mean, 100, true};
inline constexpr float kFlashSeconds = 0.1f;

inline constexpr engine::Color3B kWhite{255, 255, 255};
inline constexpr engine::Color3B kBlack{0, 0, 0};
inline constexpr engine::Color3B kRed{255, 0, 0};

}  // namespace quillamore::feedback_layout
