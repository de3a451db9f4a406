#pragma once
// A paged scroll view: a layer holding a strip of items in a row (direction 1) or a column
// (direction 0) that follows the finger along that axis. The first item is centred on origin,
// the next ones follow rightwards (or downwards) padding apart; the strip may move until the last
// item's centre reaches origin. Released, it flings on by three times the last drag step in 0.2 s
// with a back-out ease; past either end it snaps back in 0.1 s with a bounce ease. Each item
// carries a hidden lock overlay, "Icon-Small.png", at its centre.

#include <engine/base/Geometry.h>
#include <engine/scene/Layer.h>

#include <cstddef>
#include <vector>

class AISArray;
class AISScrollingMenu;

namespace engine {
class MenuItem;
class Sprite;
}  // namespace engine

class AISScroll : public engine::Layer {
public:
    static constexpr float kFlingFactor = 3;
    static constexpr float kFlingDuration = 0.2f;
    static constexpr float kSnapDuration = 0.1f;
    static constexpr int kMotionTag = 0x5c01;
    static constexpr const char* kLockPicture = "Icon-Small.png";

    // items: an array of menu items (other objects are skipped). Null when it holds none.
    static AISScroll* create(AISArray* items, float padding, engine::Vec2 origin, int direction);

    bool init(AISArray* items, float padding, engine::Vec2 origin, int direction);
    const char* typeName() const override { return "AISScroll"; }

    AISScrollingMenu* getStrip() const { return strip_; }
    bool isHorizontal() const { return horizontal_; }
    // The strip's offset along the axis, and its limits (first item at origin is 0).
    float getOffset() const;
    float getMinOffset() const { return minOffset_; }
    float getMaxOffset() const { return maxOffset_; }

    // Shows the lock over items from to to (both included; out-of-range indices are skipped).
    void addLock(int from, int to);
    void removeLock(int index);
    void removeLocks();
    engine::Sprite* lockAt(std::size_t index) const {
        return index < locks_.size() ? locks_[index] : nullptr;
    }

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

protected:
    AISScroll() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    void touchRegistrationDropped() override { tracking_ = false; }

private:
    void layOut(const std::vector<engine::MenuItem*>& items, float padding, engine::Vec2 origin);
    void setOffset(float offset);
    float along(engine::Vec2 v) const { return horizontal_ ? v.x : v.y; }
    engine::Vec2 axisVector(float amount) const {
        return horizontal_ ? engine::Vec2(amount, 0) : engine::Vec2(0, amount);
    }
    void fling();
    void snapBack();

    AISScrollingMenu* strip_ = nullptr;   // a child of this layer
    std::vector<engine::Sprite*> locks_;  // children of the items, one per item
    bool horizontal_ = true;
    float minOffset_ = 0, maxOffset_ = 0;
    bool tracking_ = false;
    float lastStep_ = 0;
};
