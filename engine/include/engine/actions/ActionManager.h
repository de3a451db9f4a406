#pragma once
// Runs actions on their targets. A target is retained while it has actions; actions advance only in
// update(dt), which the director's scheduler calls before every other timer.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Entry;
    Entry* find(const Node* target) const;
    std::vector<std::unique_ptr<Entry>> entries_;
    Entry* current_ = nullptr;
    bool currentSalvaged_ = false;
};

}  // namespace engine
