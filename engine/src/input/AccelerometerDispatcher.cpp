/*
 * Passes each acceleration sample to the registered delegates, without letting one stop the walk.
 */
#include <engine/input/AccelerometerDispatcher.h>

namespace engine {

void AccelerometerDispatcher::dispatch(const Acceleration& acceleration) {
    delegates_.walk([&](auto& entry) {
        entry.delegate->didAccelerate(acceleration);
        return true;
    });
}

}  // namespace engine
