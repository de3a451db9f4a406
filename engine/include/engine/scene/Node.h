#pragma once
// The scene-graph node: transform properties, children ordered by z then insertion, actions and
// scheduled call-backs. Nodes own their children through reference counting.

#include <engine/base/Geometry.h>
#include <engine/base/Ref.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init();

    // Class name used by the scene dump and the trace ("Node", "Sprite", a game layer's class…).
    virtual const char* typeName() const { return "Node"; }
    // Picture file, sprite frame name or particle file this node shows; empty when none.
    virtual std::string imageName() const { return {}; }
    // Text of labels and edit boxes; empty otherwise.
    virtual std::string text() const { return {}; }

    // --- properties
    // Not virtual, nor opacity's: actions set them on every node they move, every frame.
    void setPosition(Vec2 p) {
        position_ = p;
        transformDirty_ |= kMoved;
    }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    // Normalised (0..1) anchor within the content rectangle.
    virtual void setAnchorPoint(Vec2 a) {
        anchorPoint_ = a;
        invalidateTransform();
    }
    Vec2 getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const {
        return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
    }
    // When set, position names the content's bottom-left corner; the anchor still centres scale and rotation.
    void setIgnoreAnchorPointForPosition(bool ignore) {
        ignoreAnchorForPosition_ = ignore;
        invalidateTransform();
    }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

    virtual void setContentSize(Size s) {
        contentSize_ = s;
        invalidateTransform();
    }
    Size getContentSize() const { return contentSize_; }

    void setScale(float s) {
        scaleX_ = scaleY_ = s;
        invalidateTransform();
    }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
        invalidateTransform();
    }
    void setScaleX(float s) {
        scaleX_ = s;
        invalidateTransform();
    }
    void setScaleY(float s) {
        scaleY_ = s;
        invalidateTransform();
    }
    // The x scale, as when both axes share one.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise positive.
    void setRotation(float degrees) {
        rotation_ = degrees;
        invalidateTransform();
    }
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }

    void setOpacity(std::uint8_t o) { opacity_ = o; }
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    int getZOrder() const { return zOrder_; }
    void setZOrder(int z);

    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    // --- hierarchy
    void addChild(Node* child);  // at the child's own z-order
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;
    // Children in draw and hit order: by z, then by insertion.
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    // --- life cycle: a node runs while it is in the running scene
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit();
    // Stops every action and scheduled call-back of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // --- scheduling (keys identify a call-back so it can be rescheduled or removed)
    static constexpr unsigned kRepeatForever = 0xfffffffeu;
    // Calls selector every interval seconds (0 = every frame), repeat + 1 times, after delay.
    void schedule(SEL_SCHEDULE selector, float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void schedule(std::function<void(float)> callback, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(SEL_SCHEDULE selector) const;
    bool isScheduled(const std::string& key) const;
    void unscheduleAllSelectors();
    // update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- transforms
    AffineTransform nodeToParentTransform() const {
        return transformDirty_ != 0 ? updateTransform() : transform_;
    }
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    // Like convertToNodeSpace, measured from the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 world) const {
        return convertToNodeSpace(world) - getAnchorPointInPoints();
    }
    // Parent-space axis-aligned box of the content rectangle.
    Rect boundingBox() const;

    // --- drawing: visit draws this node and its children in order; draw draws this node alone.
    // A class that overrides visit must call drawsItsOwnTree() in its constructor: the walk reaches
    // other children without a virtual call.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity);

    // Opacity passed down to children is multiplied in when this is true (labels, menus, layers).
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

protected:
    Node() = default;
    ~Node() override;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    void invalidateTransform() { transformDirty_ |= kReshaped; }
    void drawsItsOwnTree() { overridesVisit_ = true; }
    // For subclasses that hold members keyed by a selector.
    static std::string keyFor(SEL_SCHEDULE selector);

private:
    void insertChild(Node* child, int zOrder);
    void sortChildren() const {
        if (childrenDirty_) sortChildrenNow();
    }
    void sortChildrenNow() const;
    AffineTransform updateTransform() const;
    void refreshTransform() const;
    void refreshTranslation() const;
    const AffineTransform& currentTransform() const;
    void walk(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity);
    void visitChild(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity);
    void drawLeaf(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity);
    void detachChild(Node* child, bool cleanup);

    // What the walk and the actions touch every frame comes first, so a node costs few cache lines.
    bool visible_ = true;
    bool overridesVisit_ = false;
    bool cascadeOpacity_ = false;
    // What changed since the transform was worked out: a move alone only shifts it.
    static constexpr std::uint8_t kMoved = 1, kReshaped = 2;
    mutable std::uint8_t transformDirty_ = kReshaped;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    int zOrder_ = 0;
    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    Vec2 anchorPoint_;
    Size contentSize_;
    bool ignoreAnchorForPosition_ = false;
    mutable bool childrenDirty_ = false;
    bool running_ = false;
    mutable std::vector<Node*> children_;
    mutable AffineTransform transform_;
    // The transform's translation less the position: where the anchor puts the content.
    mutable Vec2 anchorShift_;

    Node* parent_ = nullptr;
    int tag_ = kInvalidTag;
    void* userData_ = nullptr;
    std::uint64_t orderOfArrival_ = 0;
};

}  // namespace engine
