/*
 * Sets or flips the target's visibility in a single instant, with no parameters to configure.
 */
#pragma once
// Instant actions that change whether the target is drawn.

#include <engine/actions/ActionInstant.h>

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void update(float t) override;
    Show* clone() const override;
    // Gives the opposite action, not the earlier state: Show on an already visible node followed
    // by its reverse leaves it hidden.
    ActionInstant* reverse() const override;  // Hide
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;  // Show
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    void update(float t) override;
    ToggleVisibility* clone() const override;
    // Another toggle, since flipping twice restores whichever visibility came first.
    ToggleVisibility* reverse() const override;
};

}  // namespace engine
