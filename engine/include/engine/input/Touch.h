#pragma once
// One finger on the screen, kept by the touch dispatcher from touch begin to touch end. Locations are
// design points with the origin bottom left.

#include <engine/base/Geometry.h>
#include <engine/base/Ref.h>

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, Vec2 location);

    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    // Movement since the previous report.
    Vec2 getDelta() const { return location_ - previous_; }

    // The finger's next report: the current location becomes the previous one.
    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

protected:
    Touch() = default;
    bool init(int id, Vec2 location);
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    int id_ = 0;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

}  // namespace engine
