#pragma once
// Runs actions on their targets. A target is retained while it has actions; actions advance only in
// update(dt), which the director's scheduler calls before every other timer.
//
// Completion callbacks may remove any action or target, add actions, or drop the last other
// reference to a node: entries are never erased while update() walks them, the action being stepped
// and its target stay retained until the step returns, and actions added during update() take their
// first step in the next frame.
//
// Removing an action calls its stop(), so an action removed by a callback inside its own step
// (a sequence whose call-back stops its node) ends that step at once.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;
class RepeatForever;
class Sequence;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target at once. A new target entry starts paused when paused is
    // true; an existing entry keeps its state. Adding an action that already runs on the target is ignored.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    // The first action with that tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Entry {
        struct Slot {
            Action* action;               // retained
            std::uint64_t addedInUpdate;  // serial of the update() that added it; 0 when added outside one
            // Most running actions repeat forever: stepped through the final class, never done.
            RepeatForever* forever;
            // The commonest of them repeats a sequence of tweens: that sequence, stepped directly.
            Sequence* loop;
        };

        // Most targets run one action, a repeated sequence of tweens: then that sequence and when it
        // was added, so update() reads nothing else of the entry.
        void noteSoleLoop() {
            const bool sole = actions.size() == 1 && actions.front().loop;
            soleLoop = sole ? actions.front().loop : nullptr;
            soleLoopAddedInUpdate = sole ? actions.front().addedInUpdate : 0;
        }

        // First: all that update() reads of most entries, on one cache line.
        bool paused = false;
        Sequence* soleLoop = nullptr;
        std::uint64_t soleLoopAddedInUpdate = 0;
        Node* target = nullptr;  // retained while the entry exists
        std::vector<Slot> actions;
        std::ptrdiff_t actionIndex = 0;  // the slot update() is stepping; kept in place across removals
    };
    Entry* find(const Node* target) const;
    // The step of the entry's current action when it may run the game's code: the action and its
    // target are held through it, and a finished action is taken out.
    void stepGuarded(Entry& entry, float dt);
    void removeActionAt(Entry& entry, std::size_t index, bool stop);
    void entryEmptied(Entry& entry);
    void eraseEntry(Entry& entry);
    void eraseEmptyEntries();

    std::vector<std::unique_ptr<Entry>> entries_;
    Entry* current_ = nullptr;  // the entry update() is stepping
    Action* currentAction_ = nullptr;
    bool currentActionRemoved_ = false;
    bool updating_ = false;
    bool hasEmptyEntries_ = false;
    std::uint64_t updateSerial_ = 0;
};

}  // namespace engine
