#pragma once
// A bar progress timer whose picture follows its percentage: each state names a range of
// percentages and the picture shown inside it. Leaving the current state's range swaps to the
// picture of the first state whose range holds the new percentage (ranges include both ends).

#include <engine/scene/ProgressTimer.h>

#include <string>
#include <vector>

class AISProgressTimerMulti : public engine::ProgressTimer {
public:
    struct State {
        float low = 0;
        float high = 100;
        std::string picture;
        int id = 0;
    };

    // A bar of the picture file, growing rightwards; no states yet. Null when file is null.
    static AISProgressTimerMulti* create(const char* file);

    bool init(const char* file);
    const char* typeName() const override { return "AISProgressTimerMulti"; }

    // Takes effect at once when the current percentage lies in the new range and no state is current.
    void addState(float low, float high, const char* picture, int id);
    // The id of the state showing now; -1 when none.
    int currentStateId() const { return current_ < 0 ? -1 : states_[static_cast<std::size_t>(current_)].id; }

    void setPercentage(float percentage) override;

protected:
    AISProgressTimerMulti() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    bool inState(int index, float percentage) const;
    void enterStateFor(float percentage);

    std::vector<State> states_;
    int current_ = -1;
};
