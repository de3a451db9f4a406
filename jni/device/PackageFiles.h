#pragma once
// Files of the app package, by plain name, through the host: a short synchronous call on the engine
// thread. The engine's file reading will take it as its source on the device.

#include "DeviceHost.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillamore::jni {

// Empty when the package has no such file (or the host cannot say).
std::optional<std::vector<std::uint8_t>> readPackageFile(DeviceHost& host, const std::string& name);

}  // namespace quillamore::jni
