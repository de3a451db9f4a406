#pragma once
// The bathroom's counting rules as small pure functions: how a sponge contact with a dust spot
// fades the dust or finishes it, how the foam rises, and when the shower's rinsing completes.

#include <cstdint>

namespace quillamore::bathroom_rules {

// What the sponge knows about the dust in this visit.
struct DustState {
    int alpha;     // shared by every spot while it is scrubbed
    int latch;     // 1 once the task completed since the sponge was last picked up
    int finished;  // 1 once the dust is gone: completed in this visit or an earlier one
};

enum class DustContact { Finish, Fade, Nothing };

// What one contact of the sponge with a dust spot does.
DustContact dustContact(const DustState& dust);
// The dust alpha after one fading contact, and the opacity it gives the spot (its low 8 bits).
int fadedAlpha(int alpha);
std::uint8_t spotOpacity(int alpha);

// The foam alpha after the sponge meets a bubble: one more, up to full.
int raisedFoamAlpha(int alpha);

// Whether a move that took the rinse count from `before` to `after` completes the shower task.
// Foam raised again after a rinse counts again, so one move may step past the target: reaching or
// passing it completes the task, once (a count at the target or beyond means done).
bool showerCompletes(int before, int after, int target);

}  // namespace quillamore::bathroom_rules
