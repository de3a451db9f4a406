/*
 * Makes HelloWorld's scene the one that start-up runs.
 */
#include "app/FirstScene.h"

#include "menu/HelloWorld.h"

namespace quillamore {

engine::Scene* createFirstScene() {
    return HelloWorld::scene();
}

}  // namespace quillamore
