#pragma once
// Instant move to a position.

#include <engine/actions/ActionInstant.h>
#include <engine/base/Geometry.h>

namespace engine {

class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    bool init(Vec2 position);
    void update(float t) override;
    Place* clone() const override;

private:
    Vec2 position_;
};

}  // namespace engine
