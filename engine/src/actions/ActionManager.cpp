/*
 * Runs actions on nodes: addAction files an action under its target's entry, and update steps the
 * unpaused entries frame by frame until their actions finish or are removed. An entry retains its
 * target and its actions, and removal gives those references back. Callbacks may add or remove
 * actions in mid-frame, so removals shift the walk's cursor (actionIndex), set
 * currentActionRemoved_ when they hit the action being stepped, and leave emptied entries in place
 * until the walk ends.
 */
#include <engine/actions/Action.h>
#include <engine/actions/ActionManager.h>
#include <engine/actions/Repeat.h>
#include <engine/actions/Sequence.h>
#include <engine/scene/Node.h>

#include <algorithm>
#include <cstddef>

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    for (const auto& entry : entries_)
        if (entry->target == target) return entry.get();
    return nullptr;
}

// Does nothing for a null action or target, or for an action this target already has. paused
// counts only when the target gets a new entry; an existing entry keeps its own flag.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = find(target);
    if (!entry) {
        auto created = std::make_unique<Entry>();
        created->target = target;
        created->paused = paused;
        created->actions.reserve(4);
        target->retain();
        entry = created.get();
        entries_.push_back(std::move(created));
    } else {
        for (const auto& slot : entry->actions)
            if (slot.action == action) return;
    }
    action->retain();
    RepeatForever* forever = dynamic_cast<RepeatForever*>(action);
    // The serial stamped here makes a running update skip the action until the next frame; outside
    // update the stamp is 0.
    entry->actions.push_back(
        {action, updating_ ? updateSerial_ : 0, forever, forever ? forever->getTweenLoop() : nullptr});
    // Needed after each change to the list, since update trusts soleLoop without looking at the
    // slots.
    entry->noteSoleLoop();
    action->startWithTarget(target);
}

void ActionManager::removeActionAt(Entry& entry, std::size_t index, bool stop) {
    Action* action = entry.actions[index].action;
    entry.actions.erase(entry.actions.begin() + static_cast<std::ptrdiff_t>(index));
    entry.noteSoleLoop();
    // Steps the cursor back when the current or an earlier slot goes: with the cursor at 2,
    // removing slot 0 moves it to 1, and the loop's ++ then lands on 2, where the old slot 3 now
    // sits. Without this, that action would miss its step.
    if (&entry == current_ && static_cast<std::ptrdiff_t>(index) <= entry.actionIndex) --entry.actionIndex;
    if (action == currentAction_) currentActionRemoved_ = true;
    // Structure first, stop and release last: code they run that calls back in sees a consistent manager.
    if (entry.actions.empty()) entryEmptied(entry);
    if (stop) action->stop();
    action->release();
}

void ActionManager::entryEmptied(Entry& entry) {
    if (updating_) {
        // The walk in update() may still hold this entry; it is erased once the walk is over.
        hasEmptyEntries_ = true;
        return;
    }
    eraseEntry(entry);
}

void ActionManager::eraseEntry(Entry& entry) {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.get() == &entry; });
    if (it == entries_.end()) return;
    // Taken out of the list before the release, since the node may die there and its destructor
    // may call back into this manager.
    std::unique_ptr<Entry> dead = std::move(*it);
    entries_.erase(it);
    dead->target->release();
}

void ActionManager::eraseEmptyEntries() {
    hasEmptyEntries_ = false;
    for (std::size_t i = 0; i < entries_.size();) {
        if (!entries_[i]->actions.empty()) {
            ++i;
            continue;
        }
        std::unique_ptr<Entry> dead = std::move(entries_[i]);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        const std::size_t expected = entries_.size();
        dead->target->release();
        if (entries_.size() != expected) i = 0;  // a destructor changed the entries: look again
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->getOriginalTarget());
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i].action == action) {
            removeActionAt(*entry, i, true);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i].action->getTag() == tag) {
            removeActionAt(*entry, i, true);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry || entry->actions.empty()) return;
    std::vector<Entry::Slot> removed;
    removed.swap(entry->actions);
    entry->noteSoleLoop();
    // The loop's ++ turns -1 into 0, the first slot of the now empty list, so actions added later
    // line up with the cursor.
    if (entry == current_) entry->actionIndex = -1;
    for (const auto& slot : removed)
        if (slot.action == currentAction_) currentActionRemoved_ = true;
    // Outside update this destroys the entry, so nothing below may touch it; the swapped-out list
    // is all the loop needs.
    entryEmptied(*entry);
    for (const auto& slot : removed) {
        slot.action->stop();
        slot.action->release();
    }
}

void ActionManager::removeAllActions() {
    if (updating_) {
        // The walk in update() still indexes entries_, so only the action lists are emptied here;
        // the entries are erased after the walk.
        for (std::size_t i = 0; i < entries_.size(); ++i) removeAllActionsFromTarget(entries_[i]->target);
        return;
    }
    std::vector<std::unique_ptr<Entry>> all;
    all.swap(entries_);
    for (auto& entry : all) {
        for (const auto& slot : entry->actions) {
            slot.action->stop();
            slot.action->release();
        }
        entry->target->release();
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Entry* entry = find(target))
        for (const auto& slot : entry->actions)
            if (slot.action->getTag() == tag) return slot.action;
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = find(target);
    return entry ? entry->actions.size() : 0;
}

// The flag lives in the entry, so pausing a target that has none is not remembered. Pausing from a
// callback also holds back that target's remaining actions in this frame.
void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Entry* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    if (updating_) return;  // a callback cannot run a frame inside a frame
    updating_ = true;
    const std::uint64_t serial = ++updateSerial_;
    // Indices, not iterators: callbacks may add entries and actions while we walk.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.paused) continue;
        // An entry with a sole loop is stepped straight from here, without setting current_ or
        // walking the slots; the serial check makes a loop added in this frame wait.
        if (Sequence* loop = entry.soleLoop) {
            if (entry.soleLoopAddedInUpdate != serial) loop->stepTweensForever(dt);
            continue;
        }
        if (entry.actions.empty()) continue;
        current_ = &entry;
        for (entry.actionIndex = 0;
             entry.actionIndex < static_cast<std::ptrdiff_t>(entry.actions.size()) && !entry.paused;
             ++entry.actionIndex) {
            const Entry::Slot& slot = entry.actions[static_cast<std::size_t>(entry.actionIndex)];
            if (slot.addedInUpdate == serial) continue;
            // Nothing a self-contained step does can remove it or its target: no guard needed.
            if (slot.loop) {
                slot.loop->stepTweensForever(dt);
            } else if (slot.forever && slot.forever->isSelfContained()) {
                slot.forever->step(dt);
            } else {
                stepGuarded(entry, dt);
            }
        }
        current_ = nullptr;
    }
    updating_ = false;
    if (hasEmptyEntries_) eraseEmptyEntries();
}

// Steps one action whose callbacks may remove it, its neighbours or all of the target's actions. A
// RepeatForever is not asked whether it is done, so it leaves only by being removed.
void ActionManager::stepGuarded(Entry& entry, float dt) {
    const Entry::Slot& slot = entry.actions[static_cast<std::size_t>(entry.actionIndex)];
    Action* action = slot.action;
    RepeatForever* forever = slot.forever;
    // Our own reference: the action may be removed (and released) by its own callback.
    action->retain();
    currentAction_ = action;
    currentActionRemoved_ = false;
    if (forever) {
        forever->step(dt);
        currentAction_ = nullptr;
        action->release();
        return;
    }
    action->step(dt);
    if (!currentActionRemoved_ && action->isDone()) {
        action->stop();
        // stop() may itself have removed the action, so the flag is tested again before its slot
        // is looked for; otherwise the index could name another action.
        if (!currentActionRemoved_) {
            auto index = static_cast<std::size_t>(entry.actionIndex);
            if (entry.actions[index].action != action) {
                auto it = std::find_if(entry.actions.begin(), entry.actions.end(),
                                       [&](const Entry::Slot& s) { return s.action == action; });
                index = static_cast<std::size_t>(it - entry.actions.begin());
            }
            if (index < entry.actions.size()) removeActionAt(entry, index, false);
        }
    }
    currentAction_ = nullptr;
    action->release();
}

}  // namespace engine
