#pragma once
// A seeded stream of random events, as a child and a restless host would make them: taps and drags
// that mostly start on something shown, fingers held while others come and go, touch cancels, back
// keys, host messages (well formed or not), trips to the background, surface re-creation, shakes,
// text typed into the edit boxes shown, and waits. The same seed plays the same stream.

#include "FrameDriver.h"
#include "GameSession.h"
#include "MonkeyDice.h"
#include "MonkeyTally.h"

#include <engine/base/Geometry.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class EditBox;
}

namespace quillamore::runner {

enum class MonkeyEvent {
    Tap,
    Drag,
    Press,
    SecondFinger,
    Move,
    Lift,
    Cancel,
    Back,
    Host,
    Background,
    Surface,
    Shake,
    Type,
    Submit,
    Wait,
};

class Monkey {
public:
    Monkey(GameSession& session, FrameDriver& driver, std::uint64_t seed);

    // Plays count events, then lifts every finger still down; false when the window closed.
    bool play(long count);
    const MonkeyTally& tally() const { return tally_; }

private:
    static constexpr int kFingers = 3;

    bool playEvent(MonkeyEvent event);
    // False when the window closed.
    bool frames(int count);
    void touch(TouchPhase phase, int finger, engine::Vec2 windowPoint);
    // One stretch of a drag: to a waypoint, or rubbing over one shown thing.
    bool leg(int finger);
    // The finger, already down, goes to the point in small steps, one a frame.
    bool glide(int finger, engine::Vec2 to);

    // Where a touch starts: mostly on a node of the running scene, on screen.
    engine::Vec2 startPoint();
    // Where a drag heads: a node, or anywhere, now and then a little off the screen.
    engine::Vec2 waypoint();
    engine::Vec2 onNode(const std::vector<engine::Rect>& boxes);
    engine::Vec2 within(const engine::Rect& area);

    // What the running scene shows, looked at once a frame.
    struct Shown {
        std::uint64_t frame = 0;
        std::vector<engine::Rect> boxes;
        std::vector<engine::EditBox*> editBoxes;
    };
    const Shown& shown();

    std::vector<int> fingersDown() const;
    std::optional<int> freeFinger() const;

    GameSession& session_;
    FrameDriver& driver_;
    MonkeyDice dice_;
    MonkeyTally tally_;
    std::array<std::optional<engine::Vec2>, kFingers> fingers_;  // window points of the fingers down
    std::optional<Shown> shown_;
};

}  // namespace quillamore::runner
