#pragma once
// Time inside the engine: timers keyed by (target, key), per-frame updates, and a locked queue through
// which other threads hand work to the engine thread. Everything advances only in update(dt).

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Ref;

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = 0xfffffffeu;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls callback every interval seconds (0 = every frame), repeat + 1 times, the first time after delay.
    // Scheduling an existing (target, key) again only updates its interval.
    void schedule(std::function<void(float)> callback, Ref* target, const std::string& key, float interval,
                  unsigned repeat, float delay, bool paused);
    void unschedule(Ref* target, const std::string& key);
    void unscheduleAllForTarget(Ref* target);
    bool isScheduled(const Ref* target, const std::string& key) const;

    // update(dt) every frame, lower priority first; system pieces (the action manager) use INT_MIN.
    void scheduleUpdate(std::function<void(float)> callback, Ref* target, int priority, bool paused);
    void unscheduleUpdate(Ref* target);

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Time scale: dt is multiplied by it.
    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }

    // Safe from any thread; runs on the engine thread at the start of the next update.
    void performInEngineThread(std::function<void()> task);
    // Runs the queued tasks (called by the director at the start of a frame).
    void runQueuedTasks();

    void update(float dt);
    void unscheduleAll();
    std::size_t timerCount() const;

private:
    struct Timer;
    struct Update;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Update>> updates_;
    std::vector<Ref*> pausedTargets_;
    float timeScale_ = 1;
    bool updating_ = false;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> queued_;
    std::vector<std::function<void()>> running_;
};

}  // namespace engine
