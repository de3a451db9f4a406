/*
 * Switches the engine to its real services with the two given folders; options not set here keep
 * their defaults.
 */
#include "FallbackServices.h"

#include <engine/services/Services.h>

namespace quillamore::jni {

void installFallbackServices(const std::string& assetFolder, const std::string& writableFolder) {
    engine::RealServiceOptions options;
    options.assetFolder = assetFolder;
    options.writableFolder = writableFolder;
    engine::services().useReal(options);
}

}  // namespace quillamore::jni
