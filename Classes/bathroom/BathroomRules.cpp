/*
 * Judges contacts and counts purely from the values passed in; the room stores the results and
 * acts on them.
 */
#include "bathroom/BathroomRules.h"

#include "bathroom/BathroomTables.h"

namespace quillamore::bathroom_rules {

using namespace bathroom_tables;

DustContact dustContact(const DustState& dust) {
    if (dust.alpha == kDustAlphaLast) return dust.latch == 0 ? DustContact::Finish : DustContact::Nothing;
    if (dust.latch != 1 && dust.finished == 0) return DustContact::Fade;
    return DustContact::Nothing;
}

int fadedAlpha(int alpha) {
    // From 255 in steps of 2 the alpha stays odd, so 127 fades land exactly on 1, the value
    // dustContact tests for equality.
    return alpha - kDustAlphaStep;
}

std::uint8_t spotOpacity(int alpha) {
    return static_cast<std::uint8_t>(alpha & 0xff);
}

int raisedFoamAlpha(int alpha) {
    return alpha >= kFoamAlphaFull ? kFoamAlphaFull : alpha + 1;
}

bool showerCompletes(int before, int after, int target) {
    return before < target && after >= target;
}

}  // namespace quillamore::bathroom_rules
