#include <engine/actions/ActionManager.h>
#include <engine/base/AutoreleasePool.h>
#include <engine/base/Director.h>
#include <engine/base/Scheduler.h>
#include <engine/input/AccelerometerDispatcher.h>
#include <engine/input/KeypadDispatcher.h>
#include <engine/input/TouchDispatcher.h>
#include <engine/render/Renderer.h>
#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/Scene.h>
#include <engine/services/NotificationCenter.h>
#include <engine/services/Services.h>

#include <algorithm>
#include <atomic>
#include <climits>

namespace engine {

namespace {
// reset() clears the pointer before the old director is destroyed, so code running during its
// destruction sees no director.
std::unique_ptr<Director>& instance() {
    static std::unique_ptr<Director> director;
    return director;
}
// What getInstanceIfExists() answers: other threads ask it (a host message posted while the engine
// thread creates the director), so it is published only once the director is whole.
std::atomic<Director*> published{nullptr};
}  // namespace

Director* Director::getInstance() {
    if (!instance()) {
        instance().reset(new Director());
        published.store(instance().get(), std::memory_order_release);
    }
    return instance().get();
}

Director* Director::getInstanceIfExists() {
    return published.load(std::memory_order_acquire);
}

void Director::destroyInstance() {
    if (!instance()) {
        AutoreleasePool::current().drain();
        return;
    }
    instance()->teardown();
    published.store(nullptr, std::memory_order_release);
    instance().reset();
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      keypadDispatcher_(std::make_unique<KeypadDispatcher>()),
      accelerometerDispatcher_(std::make_unique<AccelerometerDispatcher>()),
      textureCache_(std::make_unique<TextureCache>()),
      spriteFrameCache_(std::make_unique<SpriteFrameCache>()),
      notificationCenter_(std::make_unique<NotificationCenter>()) {
    ActionManager* actions = actionManager_.get();
    scheduler_->scheduleUpdate([actions](float dt) { actions->update(dt); }, nullptr, INT_MIN, false);
}

Director::~Director() {
    // At process exit without destroyInstance(), nodes that only running actions hold are freed here,
    // while every subsystem they unregister from still exists.
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
}

void Director::teardown() {
    // Scenes leave while every subsystem still exists, so their exit code can unregister itself.
    end();
    AutoreleasePool::current().drain();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    AutoreleasePool::current().drain();
    spriteFrameCache_->removeSpriteFrames();
    textureCache_->removeAllTextures();
}

// --- view

void Director::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    hasView_ = true;
    setDesignResolutionSize(designSize_.width, designSize_.height);
}

void Director::setDesignResolutionSize(float width, float height) {
    designSize_ = Size(width, height);
    if (frameSize_.width > 0 && frameSize_.height > 0 && width > 0 && height > 0)
        viewScale_ = std::max(frameSize_.width / width, frameSize_.height / height);
}

Vec2 Director::getViewOffset() const {
    return {(frameSize_.width - designSize_.width * viewScale_) / 2,
            (frameSize_.height - designSize_.height * viewScale_) / 2};
}

Vec2 Director::convertToGL(Vec2 framePixels) const {
    const Vec2 offset = getViewOffset();
    // Frame y grows downwards; design y grows upwards.
    const float fromBottom = frameSize_.height - framePixels.y;
    return {(framePixels.x - offset.x) / viewScale_, (fromBottom - offset.y) / viewScale_};
}

Vec2 Director::convertToFrame(Vec2 point) const {
    const Vec2 offset = getViewOffset();
    return {point.x * viewScale_ + offset.x, frameSize_.height - (point.y * viewScale_ + offset.y)};
}

Rect Director::getVisibleRect() const {
    const Vec2 offset = getViewOffset();
    const float x = std::max(0.0f, -offset.x / viewScale_);
    const float y = std::max(0.0f, -offset.y / viewScale_);
    return {x, y, designSize_.width - 2 * x, designSize_.height - 2 * y};
}

// --- scenes

void Director::setNext(Scene* scene) {
    scene->retain();
    if (nextScene_) nextScene_->release();
    nextScene_ = scene;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    pushScene(scene);
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    ended_ = false;
    scene->retain();
    sceneStack_.push_back(scene);
    setNext(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (sceneStack_.empty()) {
        runWithScene(scene);
        return;
    }
    scene->retain();
    dropFromStack(sceneStack_.back());
    sceneStack_.back() = scene;
    setNext(scene);
}

void Director::popScene() {
    if (sceneStack_.size() <= 1) {
        end();
        return;
    }
    dropFromStack(sceneStack_.back());
    sceneStack_.pop_back();
    setNext(sceneStack_.back());
}

void Director::popToRootScene() {
    if (sceneStack_.size() <= 1) return;
    while (sceneStack_.size() > 1) {
        dropFromStack(sceneStack_.back());
        sceneStack_.pop_back();
    }
    setNext(sceneStack_.back());
}

// A scene that never ran (pushed or replaced, then dropped in the same frame) is torn down here:
// left alone, what its nodes retain of each other (menu items their targets) would keep them
// forever. The running scene is torn down when the switch takes it off the screen.
void Director::dropFromStack(Scene* scene) {
    if (scene != runningScene_ && !scene->isRunning()) scene->cleanup();
    scene->release();
}

void Director::end() {
    ended_ = true;
    if (nextScene_) {
        nextScene_->release();
        nextScene_ = nullptr;
    }
    if (runningScene_) {
        runningScene_->onExit();
        runningScene_->cleanup();
        runningScene_->release();
        runningScene_ = nullptr;
    }
    for (Scene* scene : sceneStack_) {
        scene->cleanup();
        scene->release();
    }
    sceneStack_.clear();
}

void Director::switchToPendingScene() {
    if (!nextScene_) return;
    Scene* next = nextScene_;
    nextScene_ = nullptr;  // the pending reference becomes the running one
    // Back to the scene that still runs (a scene pushed and popped again in one frame): nothing
    // changes.
    if (next == runningScene_) {
        next->release();
        return;
    }
    if (runningScene_) {
        Scene* old = runningScene_;
        runningScene_ = nullptr;
        old->onExit();
        // A scene still on the stack (pushed over) comes back later with its timers and actions.
        if (std::find(sceneStack_.begin(), sceneStack_.end(), old) == sceneStack_.end()) old->cleanup();
        old->release();
    }
    runningScene_ = next;
    // A scene that a transition brought in has been running since the transition began.
    if (!next->isRunning()) next->onEnter();
    next->onEnterTransitionDidFinish();
    if (sceneChanged_) sceneChanged_(next);
}

void Director::pause() {
    paused_ = true;
}
void Director::resume() {
    paused_ = false;
}

void Director::purgeCachedData() {
    spriteFrameCache_->removeUnusedSpriteFrames();
    textureCache_->removeUnusedTextures();
}

// --- the frame

void Director::tick(float dt) {
    if (ended_ || !animating_) return;
    scheduler_->runQueuedTasks();
    services().http().dispatchResponses();
    switchToPendingScene();
    if (!paused_) {
        scheduler_->update(dt);
        totalTime_ += dt;
    }
    switchToPendingScene();
    ++frames_;
    if (renderer_) drawScene(*renderer_);
    AutoreleasePool::current().drain();
}

void Director::drawScene(Renderer& renderer) {
    if (runningScene_) runningScene_->visit(renderer, AffineTransform::identity(), 1.0f);
}

}  // namespace engine
