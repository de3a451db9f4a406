#include "app/RendererInit.h"

#include "app/GameApplication.h"
#include "app/GameState.h"
#include "app/MessageBridge.h"

#include <engine/base/Director.h>
#include <engine/resources/TextureCache.h>
#include <engine/services/NotificationCenter.h>

namespace quillamore {

void rendererInit(int width, int height) {
    engine::Director* director = engine::Director::getInstance();
    // A view set up by someone else (a headless harness) does not make this a re-created surface:
    // without an application the start-up hook has never run.
    if (!director->hasView() || !GameApplication::sharedApplication()) {
        director->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        GameApplication::createShared().run();
        return;
    }
    director->textureCache().reloadAllTextures();
    director->notificationCenter().postNotification(engine::kEventComeToForeground);
}

void resetApplicationForTests() {
    GameApplication::destroyShared();
    // Registrations retain their targets; a fresh process starts with none.
    MessageBridge::removeAll();
    restoreGameStateAtLoad();
}

}  // namespace quillamore
