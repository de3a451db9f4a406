/*
 * Runs one game from fresh global state to teardown, so that sessions can follow one another in a
 * process. The constructor resets leftovers, sets up folders and services and then runs the
 * renderer initialisation; from there each tick moves the game on by one fixed step. Touches,
 * keys, host messages and life-cycle events are passed straight on to the engine or the game. The
 * director, services and file utilities are process-wide, so two sessions must not overlap.
 */
#include "GameSession.h"

#include "Script.h"

#include "app/GameApplication.h"
#include "app/GameState.h"
#include "app/MessageBridge.h"
#include "app/RendererInit.h"

#include <engine/base/AutoreleasePool.h>
#include <engine/base/Director.h>
#include <engine/base/HostInput.h>
#include <engine/resources/FileUtils.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/services/Log.h>
#include <engine/services/Services.h>

#include <filesystem>

namespace quillamore::runner {

GameSession::GameSession(SessionOptions options) : options_(std::move(options)) {
    // The director and the game's globals can outlive a session, so both are put back before
    // anything else uses them.
    engine::Director::destroyInstance();
    restoreGameStateAtLoad();
    // First, so that everything start-up does is in the trace.
    if (!options_.traceFile.empty())
        trace_ = engine::TraceWriter::open(options_.traceFile, [this] { return seconds(); });

    std::error_code error;
    std::filesystem::create_directories(options_.dataFolder, error);
    if (error)
        engine::log("cannot create the writable folder %s: %s", options_.dataFolder.c_str(),
                    error.message().c_str());

    engine::FileUtils::getInstance().setAssetFolder(options_.assetFolder);
    engine::RealServiceOptions services;
    services.assetFolder = options_.assetFolder;
    services.writableFolder = options_.dataFolder;
    services.languageCode = options_.language;
    services.randomSeed = options_.seed;
    services.audioDevice = options_.audioDevice;
    engine::services().useReal(services);
    // The particle system takes its seed separately from the services; a repeatable run needs
    // both.
    engine::ParticleSystem::setRandomSeed(options_.seed);

    // Precedes rendererInit, so that a scene started there is announced as well.
    engine::announceSceneChanges();
    rendererInit(options_.frameWidth, options_.frameHeight);
}

GameSession::~GameSession() {
    // Host-message registrations retain their targets: they go before the scenes.
    MessageBridge::removeAll();
    GameApplication::destroyShared();
    engine::Director::destroyInstance();
    // Services are reset after the application and the director, so that code run by their
    // teardown can still reach them.
    engine::services().reset();
    // Releases what the steps above left in the autorelease pool.
    engine::AutoreleasePool::current().drain();
    engine::FileUtils::destroyInstance();
    restoreGameStateAtLoad();
    // The trace closes last and can record events of the teardown; its clock calls seconds() on
    // this session, which is still alive here.
    trace_.reset();
}

// Events during a frame carry the time at its start, so what start-up does is at 0.000.
void GameSession::tick() {
    // The step is constant, so game time depends on the number of ticks and not on how long they
    // take.
    engine::Director::getInstance()->tick(kFrame);
    ++frames_;
}

engine::Vec2 GameSession::toFramePixels(float x, float y) const {
    const engine::Director* director = engine::Director::getInstance();
    const engine::Size win = director->getWinSize();
    // The point is scaled from design units to the director's window size, then to frame pixels:
    // half of kDesignWidth becomes half of win.width, whatever the two widths are.
    return director->convertToFrame(
        engine::Vec2(x * win.width / kDesignWidth, y * win.height / kDesignHeight));
}

void GameSession::touch(TouchPhase phase, int finger, engine::Vec2 p) {
    switch (phase) {
        case TouchPhase::Down:
            engine::host_input::touchesBegin(finger, p.x, p.y);
            break;
        case TouchPhase::Move:
            // Moves and cancels take arrays of fingers, so one finger is passed by address with a
            // count of 1.
            engine::host_input::touchesMove(&finger, &p.x, &p.y, 1);
            break;
        case TouchPhase::Up:
            engine::host_input::touchesEnd(finger, p.x, p.y);
            break;
        case TouchPhase::Cancel:
            engine::host_input::touchesCancel(&finger, &p.x, &p.y, 1);
            break;
    }
}

void GameSession::backKey() {
    engine::host_input::keyDown(engine::host_input::kKeyCodeBack);
}

void GameSession::accelerate(float x, float y, float z) {
    // The cast drops the fraction: at 2.7 s of game time the timestamp is 2.
    engine::host_input::accelerometer(x, y, z, static_cast<std::int64_t>(seconds()));
}

void GameSession::hostMessage(const std::string& json) {
    MessageBridge::receive(json.c_str());
}

void GameSession::enterBackground() {
    // Without a shared application the event is dropped.
    if (auto* application = GameApplication::sharedApplication())
        application->applicationDidEnterBackground();
}

void GameSession::enterForeground() {
    if (auto* application = GameApplication::sharedApplication())
        application->applicationWillEnterForeground();
}

void GameSession::recreateSurface() {
    // Repeats only the constructor's last step, with the same frame size; the folders, services
    // and seeds are not set again here.
    rendererInit(options_.frameWidth, options_.frameHeight);
}

}  // namespace quillamore::runner
