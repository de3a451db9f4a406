#include "app/FirstScene.h"

#include "app/StartScreen.h"

namespace quillamore {

engine::Scene* createFirstScene() {
    return StartScreen::scene();
}

}  // namespace quillamore
