// The top floor: the only file that knows every screen, so the screens, the rooms and the app know
// none but their own.

#include "app/ScreenTable.h"
#include "bathroom/bathroom.h"
#include "bedroom/badroomview.h"
#include "feedback/FeedBack.h"
#include "feedback/FeedBackForm.h"
#include "hospital/hospitalview.h"
#include "menu/CharSelectionScreen.h"
#include "menu/HelloWorld.h"
#include "menu/levelscreen.h"

namespace quillamore {
namespace {

constexpr ScreenEntry kScreens[] = {
    {ScreenId::MainMenu, &HelloWorld::scene},
    {ScreenId::CharacterSelection, &CharSelectionScreen::scene},
    {ScreenId::RoomSelection, &levelscreen::scene},
    {ScreenId::Bedroom, &badroomview::scene},
    {ScreenId::Bathroom, &bathroom::scene},
    {ScreenId::Hospital, &hospitalview::scene},
    {ScreenId::Feedback, &FeedBack::scene},
};

}  // namespace

std::span<const ScreenEntry> screenTable() {
    return kScreens;
}

engine::Layer* createShakeDetector() {
    return FeedBackForm::create();
}

}  // namespace quillamore
