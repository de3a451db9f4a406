#pragma once
// Runs actions side by side. The spawn lasts as long as its longest part; a shorter part finishes
// (update(1), stop()) at its own end and the target keeps its end state for the rest of the time.

#include <engine/actions/ActionInterval.h>
#include <engine/base/NullTerminatedList.h>
#include <engine/base/Ref.h>

#include <vector>

namespace engine {

class Spawn : public ActionInterval {
public:
    // Spawn::create(a, b, nullptr): the parts up to the first null. Null when there are none.
    template <class... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        return create(detail::upToNull<FiniteTimeAction>(first, rest...));
    }
    // Null entries are skipped; null when no part is left.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    // Each part reversed; a shorter part waits at the start, so it still ends where it began.
    Spawn* reverse() const override;

    std::size_t getActionCount() const { return actions_.size(); }
    FiniteTimeAction* getAction(std::size_t index) const { return actions_[index].get(); }

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<char> finished_;  // per part; sized once so that update() never allocates
};

}  // namespace engine
