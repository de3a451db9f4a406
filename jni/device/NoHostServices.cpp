#include "FallbackServices.h"

#include <engine/services/Log.h>
#include <engine/services/Services.h>

namespace quillamore::jni {

// Silent sound, a store in memory, requests that fail as without a network: the game still runs.
void installFallbackServices(const std::string&, const std::string& writableFolder) {
    engine::log("DeviceServices: no services object handed over; sound, store, HTTP and keyboard are off");
    engine::services().useRecording(writableFolder);
}

}  // namespace quillamore::jni
