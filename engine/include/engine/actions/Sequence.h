#pragma once
// Runs actions one after another. Each part starts when the one before it ends, so it reads the
// target as the previous part left it. A single step may cross several parts: each finished part
// gets update(1) and stop() before the next one starts and takes the rest of the time.
// Parts are left behind in order: time that moves backwards (an overshooting ease) only affects
// the part that is running.

#include <engine/actions/ActionInterval.h>
#include <engine/actions/PartKind.h>
#include <engine/base/NullTerminatedList.h>
#include <engine/base/Ref.h>

#include <vector>

namespace engine {

class Sequence final : public ActionInterval {
public:
    // Sequence::create(a, b, c, nullptr): the parts up to the first null. Null when there are none.
    template <class... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        return create(detail::upToNull<FiniteTimeAction>(first, rest...));
    }
    // Null entries are skipped; null when no part is left.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override { update(advance(dt)); }
    void update(float t) override;
    Sequence* clone() const override;
    // The reversed parts in reverse order; null when a part cannot be reversed.
    Sequence* reverse() const override;

    std::size_t getActionCount() const { return parts_.size(); }
    FiniteTimeAction* getAction(std::size_t index) const { return parts_[index].action.get(); }

private:
    struct Part {
        RefPtr<FiniteTimeAction> action;
        double start;  // in the sequence's time
        PartKind kind;
    };
    std::vector<Part> parts_;
    std::size_t running_ = 0;  // the first part not finished yet
    bool runningStarted_ = false;
};

}  // namespace engine
