/*
 * Drives the game with seeded random events, one per round of play: each row of kEvents whose need
 * is met gets a weight, one is drawn, and playEvent carries it out. Touches go through the driver
 * in frame pixels, other events straight to the session or an edit box, and time passes only in
 * frames, whose false, when the window closed, travels up and ends the run. fingers_ decides which
 * events are possible and where a stroke begins. As dice_ feeds every choice, one draw added,
 * dropped or moved changes all that follows for a given seed.
 */
#include "Monkey.h"

#include "MonkeyInputs.h"
#include "SceneNodes.h"

#include <engine/base/Director.h>
#include <engine/scene/EditBox.h>
#include <engine/scene/Scene.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace quillamore::runner {
namespace {

// What must hold before an event may be drawn. playEvent relies on it, dereferencing freeFinger
// and picking from lists without a check of its own.
enum class Needs { Nothing, FreeFinger, HeldFinger, EditBox };

// The two columns are relative weights, not percentages. With no finger down and no edit box shown
// the possible rows add up to 780, so a tap comes up 300 times in 780. A zero keeps a row out of
// that state: a press opens with no finger down, a second finger only joins one.
struct EventRow {
    MonkeyEvent event;
    std::string_view name;
    int idle;     // weight while no finger is down
    int holding;  // weight while a finger is down
    Needs needs;
};

// Mostly touches, as a child plays; the rest is what the host and the device do meanwhile.
constexpr std::array<EventRow, 15> kEvents = {{
    {MonkeyEvent::Tap, "tap", 300, 40, Needs::FreeFinger},
    {MonkeyEvent::Drag, "drag", 240, 0, Needs::FreeFinger},
    {MonkeyEvent::Press, "press", 60, 0, Needs::FreeFinger},
    {MonkeyEvent::SecondFinger, "second-finger", 0, 50, Needs::FreeFinger},
    {MonkeyEvent::Move, "move", 0, 400, Needs::HeldFinger},
    {MonkeyEvent::Lift, "lift", 0, 220, Needs::HeldFinger},
    {MonkeyEvent::Cancel, "cancel", 10, 40, Needs::Nothing},
    {MonkeyEvent::Back, "back", 20, 15, Needs::Nothing},
    {MonkeyEvent::Host, "host", 20, 10, Needs::Nothing},
    {MonkeyEvent::Background, "background", 15, 15, Needs::Nothing},
    {MonkeyEvent::Surface, "surface", 10, 10, Needs::Nothing},
    {MonkeyEvent::Shake, "shake", 5, 5, Needs::Nothing},
    {MonkeyEvent::Type, "type", 40, 10, Needs::EditBox},
    {MonkeyEvent::Submit, "submit", 20, 10, Needs::EditBox},
    {MonkeyEvent::Wait, "wait", 100, 40, Needs::Nothing},
}};

constexpr std::array<std::string_view, kEvents.size()> eventNames() {
    std::array<std::string_view, kEvents.size()> names{};
    for (std::size_t i = 0; i < kEvents.size(); ++i) names[i] = kEvents[i].name;
    return names;
}
constexpr auto kEventNames = eventNames();

// A child's finger: a few window points a frame, never in one jump.
constexpr float kSlowestStep = 5, kFastestStep = 18;
// A long stroke is squeezed into this many frames by longer strides: 1280 points at 5 a frame
// would need 256 steps, but takes 40 of 32 points each.
constexpr int kMostSteps = 40;
constexpr float kWobble = 1;
// The share of drag legs that rub over one thing rather than head somewhere.
constexpr float kScrubbing = 0.3f;

// Waits: mostly a moment, sometimes long enough for a transition or an animation to end.
struct WaitTier {
    int weight, shortest, longest;  // frames
};
constexpr std::array<WaitTier, 3> kWaits = {{{55, 1, 5}, {35, 6, 30}, {10, 31, 120}}};

engine::Director* director() {
    return engine::Director::getInstance();
}

}  // namespace

Monkey::Monkey(GameSession& session, FrameDriver& driver, std::uint64_t seed)
    : session_(session), driver_(driver), dice_(seed), tally_(kEventNames) {}

// The scene already running is noted before the first event. When the window closes, fingers still
// down stay recorded in fingers_.
bool Monkey::play(long count) {
    tally_.observe(director()->getRunningScene());
    std::array<int, kEvents.size()> weights{};
    for (long n = 0; n < count; ++n) {
        shown_.reset();  // the last event may have changed the scene without a frame (a key, a surface)
        const bool holding = !fingersDown().empty();
        const bool canTap = freeFinger().has_value();
        const bool boxShown = !shown().editBoxes.empty();
        for (std::size_t i = 0; i < kEvents.size(); ++i) {
            const EventRow& row = kEvents[i];
            const bool possible = row.needs == Needs::Nothing || (row.needs == Needs::FreeFinger && canTap) ||
                                  (row.needs == Needs::HeldFinger && holding) ||
                                  (row.needs == Needs::EditBox && boxShown);
            // Rows that need nothing have a positive weight in both columns, so the sum that
            // weighted requires is never zero, even with all three fingers down.
            weights[i] = possible ? (holding ? row.holding : row.idle) : 0;
        }
        const std::size_t chosen = dice_.weighted(weights);
        tally_.countEvent(chosen);
        if (!playEvent(kEvents[chosen].event)) return false;
    }
    // The next script line starts with no finger down.
    const std::vector<int> held = fingersDown();
    for (int finger : held) touch(TouchPhase::Up, finger, *fingers_[static_cast<std::size_t>(finger)]);
    return held.empty() || frames(1);
}

bool Monkey::playEvent(MonkeyEvent event) {
    // Zero or one frame: with zero, the next event lands in the same frame, so a back key may meet
    // a host message there.
    const auto maybeFrame = [this] { return frames(static_cast<int>(dice_.below(2))); };
    switch (event) {
        case MonkeyEvent::Tap: {
            const int finger = *freeFinger();
            const engine::Vec2 at = startPoint();
            touch(TouchPhase::Down, finger, at);
            if (!frames(1)) return false;
            touch(TouchPhase::Up, finger, at);
            return frames(1);
        }
        case MonkeyEvent::Drag: {
            const int finger = *freeFinger();
            touch(TouchPhase::Down, finger, startPoint());
            if (!frames(1)) return false;
            for (int legs = dice_.between(1, 2); legs > 0; --legs)
                if (!leg(finger)) return false;
            touch(TouchPhase::Up, finger, *fingers_[static_cast<std::size_t>(finger)]);
            return frames(1);
        }
        case MonkeyEvent::Press:
        case MonkeyEvent::SecondFinger:
            // The finger stays down after the event; later moves, lifts or cancels act on it, and
            // meanwhile the holding column applies.
            touch(TouchPhase::Down, *freeFinger(), startPoint());
            return frames(1);
        case MonkeyEvent::Move: {
            const std::vector<int> held = fingersDown();
            const int finger = dice_.pick(held);
            // Now and then the finger rests where it is while time goes on.
            if (dice_.chance(0.15f)) return frames(dice_.between(1, 30));
            return leg(finger);
        }
        case MonkeyEvent::Lift: {
            const std::vector<int> held = fingersDown();
            const int finger = dice_.pick(held);
            touch(TouchPhase::Up, finger, *fingers_[static_cast<std::size_t>(finger)]);
            return frames(1);
        }
        case MonkeyEvent::Cancel: {
            // The system takes every finger away; with none down, a cancel nobody expects.
            const std::vector<int> held = fingersDown();
            if (held.empty()) touch(TouchPhase::Cancel, dice_.between(0, kFingers - 1), startPoint());
            for (int finger : held)
                touch(TouchPhase::Cancel, finger, *fingers_[static_cast<std::size_t>(finger)]);
            return frames(1);
        }
        case MonkeyEvent::Back:
            session_.backKey();
            return maybeFrame();
        case MonkeyEvent::Host:
            session_.hostMessage(randomHostMessage(dice_));
            return maybeFrame();
        case MonkeyEvent::Background:
            session_.enterBackground();
            if (!frames(dice_.between(0, 20))) return false;
            session_.enterForeground();
            return frames(1);
        case MonkeyEvent::Surface:
            session_.recreateSurface();
            return maybeFrame();
        case MonkeyEvent::Shake: {
            // A tilt, mostly with one axis past any shake threshold, rarely a jolt off the scale.
            std::array<float, 3> g = {dice_.between(-1.5f, 1.5f), dice_.between(-1.5f, 1.5f),
                                      dice_.between(-1.5f, 1.5f)};
            if (dice_.chance(0.6f))
                g[dice_.below(3)] = (dice_.chance(0.5f) ? -1.f : 1.f) *
                                    (dice_.chance(0.03f) ? 100.f : dice_.between(2.f, 6.f));
            session_.accelerate(g[0], g[1], g[2]);
            return maybeFrame();
        }
        case MonkeyEvent::Type:
        case MonkeyEvent::Submit: {
            // The pointer comes from a list made after the last event, and no frame runs before it
            // is used, so the box belongs to the scene now running.
            engine::EditBox* box = dice_.pick(shown().editBoxes);
            if (event == MonkeyEvent::Type)
                box->setTextAsTyped(randomTypedText(dice_));
            else
                box->endEditing();
            return maybeFrame();
        }
        case MonkeyEvent::Wait: {
            std::array<int, kWaits.size()> weights{};
            for (std::size_t i = 0; i < kWaits.size(); ++i) weights[i] = kWaits[i].weight;
            // Weights sum to 100: a roll of 60 passes the first tier (60 - 55 = 5) and stops in
            // the second (5 - 35 < 0), giving 6 to 30 frames.
            const WaitTier& tier = kWaits[dice_.weighted(weights)];
            return frames(dice_.between(tier.shortest, tier.longest));
        }
    }
    return true;
}

bool Monkey::frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (!driver_.frame()) return false;
        // The scene is looked at after each frame, not each event, so one that comes and goes
        // within a long wait is still counted.
        tally_.observe(director()->getRunningScene());
    }
    return true;
}

// Callers work in window points, and only here are they turned into frame pixels. The slot keeps
// the window point, so a later stroke starts where this finger was last put.
void Monkey::touch(TouchPhase phase, int finger, engine::Vec2 windowPoint) {
    driver_.touch(phase, finger, director()->convertToFrame(windowPoint));
    auto& slot = fingers_[static_cast<std::size_t>(finger)];
    if (phase == TouchPhase::Up || phase == TouchPhase::Cancel)
        slot.reset();
    else
        slot = windowPoint;
}

bool Monkey::glide(int finger, engine::Vec2 to) {
    const engine::Vec2 from = *fingers_[static_cast<std::size_t>(finger)];
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    const float step = dice_.between(kSlowestStep, kFastestStep);
    // 100 points at 12.5 a frame make 8 steps. The lower bound of one keeps the division below
    // valid when the finger is already at its goal, and still sends a move.
    const int steps = std::clamp(static_cast<int>(std::ceil(distance / step)), 1, kMostSteps);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        engine::Vec2 at(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        // The wobble is added to the straight line, not to the last position, so it does not build
        // up; the last step has none and ends on the goal.
        if (i < steps)
            at = engine::Vec2(at.x + dice_.between(-kWobble, kWobble),
                              at.y + dice_.between(-kWobble, kWobble));
        touch(TouchPhase::Move, finger, at);
        if (!frames(1)) return false;
    }
    return true;
}

bool Monkey::leg(int finger) {
    if (!dice_.chance(kScrubbing) || shown().boxes.empty()) return glide(finger, waypoint());
    // Rubbing, as a child cleans: short strokes to and fro over one shown thing.
    const engine::Rect box = dice_.pick(shown().boxes);
    for (int stroke = dice_.between(3, 6); stroke > 0; --stroke)
        if (!glide(finger, within(box))) return false;
    return true;
}

engine::Vec2 Monkey::startPoint() {
    const std::vector<engine::Rect>& boxes = shown().boxes;
    return !boxes.empty() && dice_.chance(0.85f) ? onNode(boxes) : within(director()->getVisibleRect());
}

engine::Vec2 Monkey::waypoint() {
    const engine::Rect screen = director()->getVisibleRect();
    // Out of ten: six to a shown thing, three anywhere in view, one within a wider area. Kind 0
    // falls through to the whole screen when nothing is shown.
    const std::size_t kind = dice_.weighted(std::array{6, 3, 1});
    if (kind == 0) {
        if (const std::vector<engine::Rect>& boxes = shown().boxes; !boxes.empty()) return onNode(boxes);
    }
    if (kind == 2) {
        // A quarter of the screen is added on every side, so a width of 1000 gives -250 to 1250
        // from the left edge. About four in nine of these points still fall on the screen.
        const float dx = screen.size.width / 4, dy = screen.size.height / 4;
        return within(engine::Rect(screen.minX() - dx, screen.minY() - dy, screen.size.width + 2 * dx,
                                   screen.size.height + 2 * dy));
    }
    return within(screen);
}

// Any shown thing alike, large or small: weighting by size favoured either the backdrop or the
// small way-back buttons, and the rooms were rarely reached. Near the middle half the time, else
// anywhere on it.
engine::Vec2 Monkey::onNode(const std::vector<engine::Rect>& boxes) {
    const engine::Rect& box = dice_.pick(boxes);
    if (dice_.chance(0.5f)) return within(box);
    // Half-sides of the middle patch: a box 200 wide gives 30 either way, so the middle 30% of it.
    const float w = box.size.width * 0.15f, h = box.size.height * 0.15f;
    return within(engine::Rect(box.midX() - w, box.midY() - h, 2 * w, 2 * h));
}

engine::Vec2 Monkey::within(const engine::Rect& area) {
    return engine::Vec2(area.minX() + dice_.unit() * area.size.width,
                        area.minY() + dice_.unit() * area.size.height);
}

const Monkey::Shown& Monkey::shown() {
    // Rebuilt when the frame count has moved on or play has dropped it. The returned reference
    // holds only until then, so do not keep it across a frame.
    if (!shown_ || shown_->frame != session_.frames()) {
        engine::Scene* scene = director()->getRunningScene();
        shown_ = Shown{session_.frames(), onScreenBoxes(scene, director()->getVisibleRect()),
                       editBoxes(scene, true)};
    }
    return *shown_;
}

std::vector<int> Monkey::fingersDown() const {
    std::vector<int> held;
    for (int finger = 0; finger < kFingers; ++finger)
        if (fingers_[static_cast<std::size_t>(finger)]) held.push_back(finger);
    return held;
}

std::optional<int> Monkey::freeFinger() const {
    for (int finger = 0; finger < kFingers; ++finger)
        if (!fingers_[static_cast<std::size_t>(finger)]) return finger;
    return std::nullopt;
}

}  // namespace quillamore::runner
