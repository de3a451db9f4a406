#pragma once
// One accelerometer report and the interface that receives it.

namespace engine {

// Components in g; timestamp in seconds as the device gives it.
struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate() = default;
    virtual void didAccelerate(const Acceleration& acceleration) = 0;
};

}  // namespace engine
