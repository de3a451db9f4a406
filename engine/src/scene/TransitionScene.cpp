#include "TransitionFamilies.h"

#include <engine/base/Director.h>
#include <engine/base/Scheduler.h>
#include <engine/input/TouchDispatcher.h>
#include <engine/scene/TransitionScene.h>
#include <engine/services/Log.h>

#include <algorithm>
#include <climits>

namespace engine {

TransitionScene* TransitionScene::create(TransitionEffect effect, float duration, Scene* incoming) {
    using namespace transitions;
    TransitionScene* scene = nullptr;
    for (auto make : {newFadeTransition, newTileTransition, newProgressTransition, newMotionTransition,
                      newFlipTransition}) {
        if ((scene = make(effect))) break;
    }
    if (!scene) {
        log("TransitionScene: no transition %d", static_cast<int>(effect));
        return nullptr;
    }
    if (!scene->init(effect, duration, incoming)) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

TransitionScene::~TransitionScene() {
    // Normally onExit has let the touches go; this covers a transition freed while still running.
    if (touchesBlocked_)
        if (Director* director = Director::getInstanceIfExists())
            director->touchDispatcher().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
}

bool TransitionScene::init(TransitionEffect effect, float duration, Scene* incoming) {
    if (!Scene::init() || !incoming) return false;
    Scene* running = Director::getInstance()->getRunningScene();
    if (incoming == running || dynamic_cast<TransitionScene*>(incoming)) {
        log("TransitionScene: the incoming scene must be a new, plain scene");
        return false;
    }
    effect_ = effect;
    duration_ = std::max(0.0f, duration);
    in_.reset(incoming);
    out_.reset(running);
    return true;
}

float TransitionScene::getProgress() const {
    if (finished_) return 1;
    if (duration_ <= 0) return elapsed_ > 0 ? 1.0f : 0.0f;
    return static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    elapsed_ = 0;
    finished_ = false;
    if (in_ && !in_->isRunning()) in_->onEnter();
    // Registered after the incoming layers, so that it goes first even among equal priorities.
    if (!touchesBlocked_) {
        Director::getInstance()->touchDispatcher().addTargetedDelegate(this, INT_MIN, true);
        touchesBlocked_ = true;
    }
    scheduleUpdate();
}

void TransitionScene::onExit() {
    if (touchesBlocked_) {
        Director::getInstance()->touchDispatcher().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
        touchesBlocked_ = false;
    }
    Scene::onExit();
    if (in_ && in_->isRunning()) {
        if (!finished_) {
            // Cut short (the director moved on before the end): the incoming scene never took over.
            in_->onExit();
            in_->cleanup();
        } else {
            // It takes over in this same frame, unless the director was sent elsewhere in the frame
            // that asked for it; then it is let go at the start of the next one.
            RefPtr<Scene> incoming = in_;
            Director::getInstance()->scheduler().performInEngineThread([incoming] {
                Director* director = Director::getInstanceIfExists();
                Scene* running = director ? director->getRunningScene() : nullptr;
                auto* through = dynamic_cast<TransitionScene*>(running);
                if (!incoming->isRunning() || running == incoming.get() ||
                    (through && through->getInScene() == incoming.get()))
                    return;
                incoming->onExit();
                // Still on the scene stack (pushed over), it may come back with its timers and actions.
                if (incoming->referenceCount() == 1) incoming->cleanup();
            });
        }
    }
    out_.reset();
}

void TransitionScene::update(float dt) {
    if (finished_) return;
    elapsed_ += std::max(0.0f, dt);
    // The same rounding allowance as timed actions, so n frames of duration / n end on the n-th.
    if (elapsed_ >= duration_ - 1e-6 * std::max(1.0f, duration_)) finish();
}

void TransitionScene::finish() {
    finished_ = true;
    unscheduleUpdate();
    Director::getInstance()->replaceScene(in_.get());
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) {
    if (!isVisible()) return;
    const AffineTransform world = parentToWorld.concat(nodeToParentTransform());
    const float opacity = parentOpacity * (static_cast<float>(getOpacity()) / 255.0f);
    drawEffect(renderer, world, opacity, getProgress());
}

void TransitionScene::drawScene(Scene* scene, Renderer& renderer, const AffineTransform& world,
                                const AffineTransform& placement, float opacity) {
    if (scene) scene->visit(renderer, world.concat(placement), opacity);
}

}  // namespace engine
