/*
 * Keeps a tree of nodes in which a parent holds one reference to each child, passes enter, exit
 * and cleanup down that tree, and draws it from back to front. Timers and actions live in the
 * Director's scheduler and action manager, with the node as their target; running_ decides whether
 * they start paused. Sorting and transforms are lazy: changes set childrenDirty_ or bits in
 * transformDirty_, and the next reader settles them. During drawing, walk() hands the world
 * transform and opacity from parent to child.
 */
#include <engine/actions/Action.h>
#include <engine/actions/ActionManager.h>
#include <engine/base/Director.h>
#include <engine/base/Scheduler.h>
#include <engine/render/Renderer.h>
#include <engine/scene/Node.h>
#include <engine/services/Log.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// Shared by all nodes, so no two inserts or reorders get the same number. It is a plain integer,
// so they have to happen on one thread.
std::uint64_t nextOrderOfArrival = 0;

// Asks for an existing Director and gives null without one, so a node destroyed after the Director
// simply skips the call.
Scheduler* schedulerIfAny() {
    Director* director = Director::getInstanceIfExists();
    return director ? &director->scheduler() : nullptr;
}
ActionManager* actionManagerIfAny() {
    Director* director = Director::getInstanceIfExists();
    return director ? &director->actionManager() : nullptr;
}
}  // namespace

Node* Node::create() {
    return createAutoreleased<Node>();
}

bool Node::init() {
    return true;
}

Node::~Node() {
    // A node freed while still scheduled (removed without cleanup) must not leave timers behind.
    if (Scheduler* scheduler = schedulerIfAny()) scheduler->unscheduleAllForTarget(this);
    // A child may outlive this node if someone else holds a reference, so its back pointer is
    // cleared before the release. Children get no onExit() or cleanup() on this path.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::setZOrder(int z) {
    // The parent has to hear of the change to sort its list again. Going through reorderChild()
    // also gives the node a new arrival number.
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        zOrder_ = z;
    }
}

void Node::addChild(Node* child) {
    // Null is passed on, so the three-argument overload is the one place that reports it.
    addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    if (child->parent_) {
        log("Node::addChild: child already has a parent; ignored");
        return;
    }
    child->retain();
    // Tag, parent and list entry are set before onEnter(), so a handler already finds the child in
    // its place.
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child, zOrder);
    // A child added to a stopped parent waits for that parent's onEnter() instead.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = ++nextOrderOfArrival;
    children_.push_back(child);
    // Appended unsorted; adding a hundred children in a row costs one sort at the next read
    // instead of a hundred.
    childrenDirty_ = true;
}

// Lower z comes first, and equal z keeps arrival order: (z 1, arrival 5), (z 0, arrival 9), (z 1,
// arrival 3) become arrivals 9, 3, 5.
void Node::sortChildrenNow() const {
    // Order of arrival is unique, so an unstable sort gives the stable order without a buffer.
    std::sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
        return l->zOrder_ != r->zOrder_ ? l->zOrder_ < r->zOrder_ : l->orderOfArrival_ < r->orderOfArrival_;
    });
    childrenDirty_ = false;
}

// Hands out the live list, not a copy. Adding or removing a child while looping over it
// invalidates the iterators, which is why onEnter() and onExit() copy it first.
const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return children_;
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    child->zOrder_ = zOrder;
    // The new number puts the child after its siblings of equal z, even when z itself does not
    // change.
    child->orderOfArrival_ = ++nextOrderOfArrival;
    childrenDirty_ = true;
}

Node* Node::getChildByTag(int tag) const {
    // Searches direct children in the list's present order. If two share a tag the first one found
    // wins, and a sort can change which one that is.
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

void Node::detachChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    // Not listed while removeAllChildren is taking it out: that loop finishes it and drops its reference.
    if (it == children_.end()) return;
    // Taken off the list before the handlers run, so an onExit() that removes the same child again
    // ends at the check above instead of releasing it twice.
    children_.erase(it);
    if (child->running_) {
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The parent stays set through onExit() and cleanup(), so handlers can still reach it. The
    // release comes last because it may delete the child.
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> old;
    // The handlers below see an empty list, so a child they add goes into the new one and survives
    // this call.
    old.swap(children_);
    for (Node* child : old) {
        if (child->running_) child->onExit();
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::onEnter() {
    // Set before the children enter, so a child that a handler adds enters at once and timers
    // scheduled there are not paused.
    running_ = true;
    resumeSchedulerAndActions();
    // Copy: a child's onEnter may add or remove siblings.
    std::vector<RefPtr<Node>> children;
    children.reserve(children_.size());
    for (Node* child : getChildren()) children.emplace_back(child);
    // An earlier sibling's handler may have removed this child or already brought it in; the test
    // keeps it from entering in the wrong tree or twice.
    for (auto& child : children)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
    // Timers and actions are paused, not dropped, so a node removed without cleanup picks them up
    // again at its next onEnter().
    pauseSchedulerAndActions();
    running_ = false;
    std::vector<RefPtr<Node>> children;
    children.reserve(children_.size());
    for (Node* child : getChildren()) children.emplace_back(child);
    for (auto& child : children)
        if (child->parent_ == this && child->running_) child->onExit();
}

// Drops the actions and timers of the whole subtree but leaves the nodes attached. The copied
// references keep a child alive until the loop ends even if another one's cleanup releases it.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<RefPtr<Node>> children;
    children.reserve(children_.size());
    for (Node* child : children_) children.emplace_back(child);
    for (auto& child : children) child->cleanup();
}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: null action ignored");
        return nullptr;
    }
    // An action given to a node that is not running is added paused; onEnter() resumes it.
    Director::getInstance()->actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    if (ActionManager* manager = actionManagerIfAny()) manager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (ActionManager* manager = actionManagerIfAny()) manager->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (ActionManager* manager = actionManagerIfAny()) manager->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    ActionManager* manager = actionManagerIfAny();
    return manager ? manager->getActionByTag(tag, this) : nullptr;
}

std::size_t Node::numberOfRunningActions() const {
    ActionManager* manager = actionManagerIfAny();
    return manager ? manager->numberOfRunningActionsInTarget(this) : 0;
}

// --- scheduling

std::string Node::keyFor(SEL_SCHEDULE selector) {
    // The key is the raw bytes of the member pointer, so it can contain zero bytes and has to be
    // compared by length, not as a C string.
    std::string key(sizeof(selector), '\0');
    std::memcpy(key.data(), &selector, sizeof(selector));
    return key;
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    // The callback holds a plain `this` without a reference. What keeps it from firing on a dead
    // node is the destructor, which unschedules all of the node's timers.
    schedule([this, selector](float dt) { (this->*selector)(dt); }, keyFor(selector), interval, repeat,
             delay);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    schedule(selector, 0, 0, delay);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    unschedule(keyFor(selector));
}

void Node::schedule(std::function<void(float)> callback, const std::string& key, float interval,
                    unsigned repeat, float delay) {
    Director::getInstance()->scheduler().schedule(std::move(callback), this, key, interval, repeat, delay,
                                                  !running_);
}

void Node::scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay) {
    schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    if (Scheduler* scheduler = schedulerIfAny()) scheduler->unschedule(this, key);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return isScheduled(keyFor(selector));
}

bool Node::isScheduled(const std::string& key) const {
    Scheduler* scheduler = schedulerIfAny();
    return scheduler && scheduler->isScheduled(this, key);
}

void Node::unscheduleAllSelectors() {
    if (Scheduler* scheduler = schedulerIfAny()) scheduler->unscheduleAllForTarget(this);
}

void Node::scheduleUpdate() {
    Director::getInstance()->scheduler().scheduleUpdate([this](float dt) { update(dt); }, this, 0, !running_);
}

void Node::unscheduleUpdate() {
    if (Scheduler* scheduler = schedulerIfAny()) scheduler->unscheduleUpdate(this);
}

void Node::pauseSchedulerAndActions() {
    if (Scheduler* scheduler = schedulerIfAny()) scheduler->pauseTarget(this);
    if (ActionManager* manager = actionManagerIfAny()) manager->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    if (Scheduler* scheduler = schedulerIfAny()) scheduler->resumeTarget(this);
    if (ActionManager* manager = actionManagerIfAny()) manager->resumeTarget(this);
}

// --- transforms

// Inline: the walk refreshes the transform of every node that moved, every frame.
inline void Node::refreshTransform() const {
    const Vec2 ap = getAnchorPointInPoints();
    float x = position_.x, y = position_.y;
    if (ignoreAnchorForPosition_) {
        x += ap.x;
        y += ap.y;
    }
    // translate(x, y) * rotate * scale * translate(-anchor), written out: the same numbers as the
    // product, without three matrix products for every node that moves.
    float a = scaleX_, b = 0, c = 0, d = scaleY_;
    // Without rotation the matrix is just the two scales, which saves the trigonometry.
    if (rotation_ != 0) {
        const AffineTransform r = AffineTransform::rotation(rotation_);
        a = r.a * scaleX_;
        b = r.b * scaleX_;
        c = r.c * scaleY_;
        d = r.d * scaleY_;
    }
    // Kept apart from the position, so a move alone adds them up again: the same sums in the same order.
    anchorShift_ = {a * -ap.x + c * -ap.y, b * -ap.x + d * -ap.y};
    // Scale 2, anchor (10, 5) and position (100, 50) without rotation give a shift of (-20, -10)
    // and a translation of (80, 40). With ignoreAnchorForPosition_ the position counts as (110,
    // 55), so the translation is (90, 45).
    transform_ = {a, b, c, d, anchorShift_.x + x, anchorShift_.y + y};
    transformDirty_ = 0;
}

// Reuses a, b, c, d and anchorShift_ from the last refreshTransform(). Whatever changes scale,
// rotation or the anchor in points must therefore set kReshaped; with kMoved alone the old values
// would stay in use.
inline void Node::refreshTranslation() const {
    float x = position_.x, y = position_.y;
    if (ignoreAnchorForPosition_) {
        const Vec2 ap = getAnchorPointInPoints();
        x += ap.x;
        y += ap.y;
    }
    transform_.tx = anchorShift_.x + x;
    transform_.ty = anchorShift_.y + y;
    transformDirty_ = 0;
}

inline const AffineTransform& Node::currentTransform() const {
    // Tested first because the full refresh covers a move as well, and both paths clear all the
    // bits.
    if (transformDirty_ & kReshaped)
        refreshTransform();
    else if (transformDirty_ & kMoved)
        refreshTranslation();
    return transform_;
}

AffineTransform Node::updateTransform() const {
    return currentTransform();
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor is multiplied on the left, so a point passes through this node's transform
    // first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- drawing

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) {
    walk(renderer, parentToWorld, parentOpacity);
}

// Most nodes are leaves: no order to settle and no child loops to walk.
inline void Node::drawLeaf(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) {
    // A hidden node leaves before its transform is refreshed; the dirty bits wait until it is
    // shown.
    if (!visible_) return;
    const AffineTransform world = parentToWorld.concat(currentTransform());
    const float opacity = parentOpacity * (static_cast<float>(opacity_) * (1.0f / 255.0f));
    draw(renderer, world, opacity);
}

inline void Node::visitChild(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) {
    // The other two branches skip visit() altogether, so a class with its own visit() must have
    // this flag set or its version is not called for it as a child.
    if (overridesVisit_)
        visit(renderer, parentToWorld, parentOpacity);
    else if (children_.empty())
        drawLeaf(renderer, parentToWorld, parentOpacity);
    else
        walk(renderer, parentToWorld, parentOpacity);
}

namespace {
// How many children ahead the walk asks for a child's fields: at large loads the scene does not stay
// in cache between frames, and waiting for each node in turn costs more than its arithmetic.
constexpr std::size_t kPrefetchAhead = 4;
// A sprite's fields up to its quad, at any alignment.
constexpr std::size_t kPrefetchBytes = 256;

void prefetchChild(const std::vector<Node*>& children, std::size_t i) {
    // With 10 children, i = 5 fetches child 9 and from i = 6 on there is nothing left to fetch.
    if (i + kPrefetchAhead >= children.size()) return;
    const char* node = reinterpret_cast<const char*>(children[i + kPrefetchAhead]);
    // One request per 64 bytes, at offsets 0, 64, 128 and 192. A prefetch is a hint and does not
    // fault if the node is smaller.
    for (std::size_t offset = 0; offset < kPrefetchBytes; offset += 64) __builtin_prefetch(node + offset);
}
}  // namespace

void Node::walk(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) {
    // Needed although visitChild() tests the same thing, because visit() also leads here directly.
    if (children_.empty()) {
        drawLeaf(renderer, parentToWorld, parentOpacity);
        return;
    }
    if (!visible_) return;
    const AffineTransform world = parentToWorld.concat(currentTransform());
    const float opacity = parentOpacity * (static_cast<float>(opacity_) * (1.0f / 255.0f));
    // With opacity_ 128 under a parent at 1.0, this node draws at about 0.5. Its children get that
    // 0.5 when opacity cascades, otherwise the parent's 1.0.
    const float childOpacity = cascadeOpacity_ ? opacity : parentOpacity;
    sortChildren();
    // By index, reading the list afresh each time: a draw may add children.
    std::size_t i = 0;
    // The list is sorted, so this loop draws the children behind the node and stops at the first z
    // of 0 or more. The index carries on into the second loop: z values -1, 0, 2 give -1, the
    // node, 0, 2.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
        prefetchChild(children_, i);
        children_[i]->visitChild(renderer, world, childOpacity);
    }
    draw(renderer, world, opacity);
    for (; i < children_.size(); ++i) {
        prefetchChild(children_, i);
        children_[i]->visitChild(renderer, world, childOpacity);
    }
}

void Node::draw(Renderer&, const AffineTransform&, float) {}

}  // namespace engine
