#pragma once
// Sound, the store, HTTP and the keyboard when the host handed over no services object: the desktop
// build's own (SDL audio, SQLite, curl); a device build has none, so the session runs without them.

#include <string>

namespace quillamore::jni {

void installFallbackServices(const std::string& assetFolder, const std::string& writableFolder);

}  // namespace quillamore::jni
