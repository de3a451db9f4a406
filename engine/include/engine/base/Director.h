#pragma once
// The director runs the frame loop: it owns the scene stack, the clocks and the caches, maps the
// frame onto the design resolution and hands input to the dispatchers.

#include <engine/base/Geometry.h>
#include <engine/base/Ref.h>

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Scene;
class Scheduler;
class ActionManager;
class TouchDispatcher;
class KeypadDispatcher;
class AccelerometerDispatcher;
class TextureCache;
class SpriteFrameCache;
class NotificationCenter;
class Renderer;

class Director {
public:
    static Director* getInstance();
    // The director if one exists; null during and after destroyInstance().
    static Director* getInstanceIfExists();
    // Tears down every scene, cache and timer; the next getInstance() starts afresh (tests, shutdown).
    static void destroyInstance();

    // --- view: frame in pixels, design resolution with the no-border fit
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize_; }
    bool hasView() const { return hasView_; }
    // Uniform scale max(frameW / designW, frameH / designH), centred, overflow cropped.
    void setDesignResolutionSize(float width, float height);
    Size getWinSize() const { return designSize_; }
    float getViewScale() const { return viewScale_; }
    // Frame-pixel position of the design origin (negative when cropped).
    Vec2 getViewOffset() const;
    // Frame pixels (origin top left, as the host reports touches) to design points (origin bottom left).
    Vec2 convertToGL(Vec2 framePixels) const;
    // Design points to frame pixels (origin top left).
    Vec2 convertToFrame(Vec2 point) const;
    // The part of the design area that is on screen.
    Rect getVisibleRect() const;

    // --- scenes
    void runWithScene(Scene* scene);
    // The replaced scene leaves (and is torn down) at the start of the next frame, before anything runs.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    // Ends the scene loop: every scene leaves; isEnded() turns true.
    void end();
    bool isEnded() const { return ended_; }
    Scene* getRunningScene() const { return runningScene_; }
    std::size_t getSceneCount() const { return sceneStack_.size(); }
    // Called whenever a scene becomes the running one.
    void setSceneChangedHandler(std::function<void(Scene*)> handler) { sceneChanged_ = std::move(handler); }

    // Pause stops time (timers, actions) but keeps drawing; stopAnimation stops the frame loop itself.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // Drops the textures and sprite frames that nothing but the caches holds.
    void purgeCachedData();

    // --- the frame: queued tasks, pending scene switch, time, drawing, autorelease drain
    void tick(float dt);
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    void drawScene(Renderer& renderer);
    double getTotalTime() const { return totalTime_; }
    unsigned long getFrameCount() const { return frames_; }

    Scheduler& scheduler() { return *scheduler_; }
    ActionManager& actionManager() { return *actionManager_; }
    TouchDispatcher& touchDispatcher() { return *touchDispatcher_; }
    KeypadDispatcher& keypadDispatcher() { return *keypadDispatcher_; }
    AccelerometerDispatcher& accelerometerDispatcher() { return *accelerometerDispatcher_; }
    TextureCache& textureCache() { return *textureCache_; }
    SpriteFrameCache& spriteFrameCache() { return *spriteFrameCache_; }
    NotificationCenter& notificationCenter() { return *notificationCenter_; }

    ~Director();

private:
    Director();
    void teardown();
    void setNext(Scene* scene);
    void switchToPendingScene();
    void dropFromStack(Scene* scene);

    Size frameSize_;
    Size designSize_{320, 480};
    float viewScale_ = 1;
    bool hasView_ = false;

    std::vector<Scene*> sceneStack_;  // retained
    Scene* runningScene_ = nullptr;   // retained while running
    Scene* nextScene_ = nullptr;      // retained while pending
    bool ended_ = false;
    bool paused_ = false;
    bool animating_ = true;
    double totalTime_ = 0;
    unsigned long frames_ = 0;
    Renderer* renderer_ = nullptr;
    std::function<void(Scene*)> sceneChanged_;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<KeypadDispatcher> keypadDispatcher_;
    std::unique_ptr<AccelerometerDispatcher> accelerometerDispatcher_;
    std::unique_ptr<TextureCache> textureCache_;
    std::unique_ptr<SpriteFrameCache> spriteFrameCache_;
    std::unique_ptr<NotificationCenter> notificationCenter_;
};

}  // namespace engine
