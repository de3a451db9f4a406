/*
 * Drives per-frame updates and interval timers from update(), which scales the frame time, runs
 * the unpaused updates in priority order, then the timers, and finally deletes whatever was
 * unscheduled. While updating_ is set, removal only flags entries and new ones go to the end, so
 * the running walk keeps its indices and objects. Targets are raw pointers, retained just during a
 * call-back, so a target must be unscheduled before it dies. Tasks queued under a mutex are run
 * separately by runQueuedTasks().
 */
#include <engine/base/Ref.h>
#include <engine/base/Scheduler.h>

#include <algorithm>

namespace engine {

namespace {
// Frame times add up in floating point; without a little slack a 0.5 s timer on 1/60 s frames could
// slip a frame.
constexpr double kSlack = 1e-6;
// Bounds the catch-up after a very long frame.
constexpr int kMaxFiresPerFrame = 1000;

// Keeps a target alive while its own call-back runs, so a node may remove itself from its timer.
class TargetGuard {
public:
    explicit TargetGuard(Ref* target) : target_(target) {
        if (target_) target_->retain();
    }
    ~TargetGuard() {
        if (target_) target_->release();
    }
    TargetGuard(const TargetGuard&) = delete;
    TargetGuard& operator=(const TargetGuard&) = delete;

private:
    Ref* target_;
};
}  // namespace

struct Scheduler::Timer {
    std::function<void(float)> callback;
    Ref* target = nullptr;
    std::string key;
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    unsigned repeat = 0;
    unsigned timesExecuted = 0;
    bool useDelay = false;
    bool paused = false;
    bool removed = false;

    bool forever() const { return repeat == kRepeatForever; }
    // Fires once; returns false when the timer is finished.
    bool fire(float dt) {
        ++timesExecuted;
        {
            // Releasing the guard may destroy the target. The timer itself outlives that, since
            // unscheduling during update() only sets its flag, so the check below can still read
            // it.
            TargetGuard guard(target);
            callback(dt);
        }
        // repeat counts the fires after the first: 0 fires once, 2 fires three times.
        if (!forever() && timesExecuted > repeat) removed = true;
        return !removed;
    }
};

struct Scheduler::Update {
    std::function<void(float)> callback;
    Ref* target = nullptr;
    int priority = 0;
    bool paused = false;
    bool removed = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

bool Scheduler::isTargetPaused(const Ref* target) const {
    return std::find(pausedTargets_.begin(), pausedTargets_.end(), target) != pausedTargets_.end();
}

void Scheduler::schedule(std::function<void(float)> callback, Ref* target, const std::string& key,
                         float interval, unsigned repeat, float delay, bool paused) {
    for (auto& timer : timers_) {
        // An existing timer takes just the new interval; its call-back, delay, repeat count and
        // paused state stay. Entries flagged as removed are passed over, so a call-back can
        // unschedule its key and schedule it afresh in the same frame.
        if (!timer->removed && timer->target == target && timer->key == key) {
            timer->interval = interval;
            return;
        }
    }
    auto timer = std::make_unique<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->key = key;
    timer->interval = interval;
    timer->delay = delay;
    timer->useDelay = delay > 0;
    timer->repeat = repeat;
    // A target paused earlier gets its new timers paused too, until resumeTarget().
    timer->paused = paused || isTargetPaused(target);
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    for (auto& timer : timers_)
        if (timer->target == target && timer->key == key) timer->removed = true;
    // Erasing during update() would shift the indices of the walk and could destroy the call-back
    // that is running.
    if (!updating_) std::erase_if(timers_, [](const auto& t) { return t->removed; });
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (auto& timer : timers_)
        if (timer->target == target) timer->removed = true;
    unscheduleUpdate(target);
    // Forgets the pause as well, or a later object at the same address would start out paused.
    std::erase(pausedTargets_, target);
    if (!updating_) std::erase_if(timers_, [](const auto& t) { return t->removed; });
}

bool Scheduler::isScheduled(const Ref* target, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& t) { return !t->removed && t->target == target && t->key == key; });
}

void Scheduler::scheduleUpdate(std::function<void(float)> callback, Ref* target, int priority, bool paused) {
    for (auto& update : updates_) {
        // A target has one live update at a time: a second request is ignored, including its
        // priority.
        if (!update->removed && update->target == target) return;
    }
    auto update = std::make_unique<Update>();
    update->callback = std::move(callback);
    update->target = target;
    update->priority = priority;
    update->paused = paused || isTargetPaused(target);
    if (updating_) {
        // Inserting mid-list would shift the running walk; update() sorts it in once the walk ends.
        updates_.push_back(std::move(update));
        return;
    }
    // upper_bound places a newcomer behind equal priorities: a new 5 goes into 0, 5, 10 after the
    // existing 5.
    auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                               [](int p, const auto& u) { return p < u->priority; });
    updates_.insert(at, std::move(update));
}

void Scheduler::unscheduleUpdate(Ref* target) {
    for (auto& update : updates_)
        if (update->target == target) update->removed = true;
    if (!updating_) std::erase_if(updates_, [](const auto& u) { return u->removed; });
}

void Scheduler::pauseTarget(Ref* target) {
    if (!isTargetPaused(target)) pausedTargets_.push_back(target);
    for (auto& timer : timers_)
        if (timer->target == target) timer->paused = true;
    for (auto& update : updates_)
        if (update->target == target) update->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    std::erase(pausedTargets_, target);
    for (auto& timer : timers_)
        if (timer->target == target) timer->paused = false;
    for (auto& update : updates_)
        if (update->target == target) update->paused = false;
}

void Scheduler::performInEngineThread(std::function<void()> task) {
    std::lock_guard lock(queueMutex_);
    queued_.push_back(std::move(task));
}

void Scheduler::runQueuedTasks() {
    {
        std::lock_guard lock(queueMutex_);
        if (queued_.empty()) return;
        // Swapping lets the tasks run without the lock, so a task may queue another one without
        // deadlock; that one waits for the next call.
        running_.swap(queued_);
    }
    for (auto& task : running_) task();
    running_.clear();
}

void Scheduler::update(float frameDt) {
    const float dt = frameDt * timeScale_;
    updating_ = true;

    // Index loops: call-backs may schedule more (appended, first run next frame) or unschedule.
    const std::size_t updateCount = updates_.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        // The reference survives a push_back made by the call-back, as the vector holds pointers
        // and the entry itself stays put.
        Update& update = *updates_[i];
        if (update.removed || update.paused) continue;
        TargetGuard guard(update.target);
        update.callback(dt);
    }

    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        Timer& timer = *timers_[i];
        if (timer.removed || timer.paused) continue;
        timer.elapsed += dt;
        if (timer.useDelay) {
            // Time beyond the delay counts towards the first interval: with a delay of 1 and 1.02
            // elapsed, 0.02 is carried over. The delayed fire also counts as an execution against
            // repeat.
            if (timer.elapsed + kSlack < timer.delay) continue;
            timer.elapsed -= timer.delay;
            timer.useDelay = false;
            timer.fire(static_cast<float>(timer.delay));
            continue;
        }
        // A zero or negative interval means one fire per frame; in the loop below it would keep
        // firing up to the limit.
        if (timer.interval <= 0) {
            timer.elapsed = 0;
            timer.fire(dt);
            continue;
        }
        // Catches up on missed intervals: 1.2 s elapsed with an interval of 0.5 fires twice and
        // leaves 0.2. The flags are checked again before each fire because the call-back may pause
        // or unschedule its own timer.
        for (int fires = 0; fires < kMaxFiresPerFrame && !timer.removed && !timer.paused &&
                            timer.elapsed + kSlack >= timer.interval;
             ++fires) {
            timer.elapsed -= timer.interval;
            timer.fire(static_cast<float>(timer.interval));
        }
    }

    updating_ = false;
    std::erase_if(updates_, [](const auto& u) { return u->removed; });
    // Stable: newcomers stay behind earlier updates of their priority. Checked first, as sorting
    // would allocate a buffer on every steady frame.
    const auto byPriority = [](const auto& l, const auto& r) { return l->priority < r->priority; };
    if (!std::is_sorted(updates_.begin(), updates_.end(), byPriority))
        std::stable_sort(updates_.begin(), updates_.end(), byPriority);
    std::erase_if(timers_, [](const auto& t) { return t->removed; });
}

void Scheduler::unscheduleAll() {
    // Flags instead of clearing, since the running walk still indexes both lists; update() erases
    // the entries at its end.
    if (updating_) {
        for (auto& timer : timers_) timer->removed = true;
        for (auto& update : updates_) update->removed = true;
    } else {
        timers_.clear();
        updates_.clear();
    }
    pausedTargets_.clear();
}

std::size_t Scheduler::timerCount() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->removed; }));
}

}  // namespace engine
