/*
 * Builds a simple room screen from its row: init sets the screen state, makes the host calls, then
 * places the background and the back button. Both the button and the host's back hook lead to the
 * room selection scene, while the back key itself is only passed on to the host.
 */
#include "room/RoomStandIn.h"

#include "app/GameState.h"
#include "app/HostBridge.h"
#include "menu/SceneChrome.h"
#include "menu/levelscreen.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISNavigation.h"

#include <engine/base/Director.h>
#include <engine/input/Touch.h>
#include <engine/scene/Sprite.h>

namespace quillamore {

bool RoomStandIn::init() {
    if (!Layer::init()) return false;
    space = DesignSpace::current();

    engine::Director::getInstance()->purgeCachedData();
    var_chk_screen = kScreenKind;
    HostBridge::mainScreenFalse();
    if (row.extraHostCall) row.extraHostCall();
    registerHostBackHook(this, [] { return levelscreen::scene(); });
    setKeypadEnabled(true);
    setTouchEnabled(true);

    const engine::Vec2 centre = space.point(384, 512);
    background = AISImage::imageAdd(this, row.background, centre.x, centre.y);
    background->setScale(space.scaleX, space.scaleY);

    const engine::Vec2 back = space.point(kBackButtonX, kBackButtonY);
    backButton = AISImage::imageAdd(this, kBackButtonImage, back.x, back.y);
    // One mean factor on both axes keeps the button's proportions, where the background is
    // stretched by separate x and y factors.
    backButton->setScale(space.meanScale);
    return true;
}

void RoomStandIn::touchesBegan(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    // Only the first touch of the event is tested, so a second finger landing on the button does
    // nothing.
    if (backButton->boundingBox().containsPoint(touches.front()->getLocation()))
        AISNavigation::presentView(levelscreen::scene());
}

void RoomStandIn::keyBackClicked() {
    forwardBackKeyToHost();
}

}  // namespace quillamore
