#pragma once
// What the host hands over before the first nativeInit (its services object, the writable folder),
// and the device services installed over that object when the session starts.

#include "DeviceHost.h"

#include <jni.h>

#include <memory>
#include <optional>
#include <string>

namespace quillamore::jni {

// Any thread, before the session starts (later calls are logged and ignored). A null object clears.
void setDeviceServices(JNIEnv* env, jobject services);
void setWritableFolder(std::string path);

// What was handed over: null, empty when nothing was.
std::shared_ptr<DeviceHost> handedOverServices();
std::optional<std::string> handedOverWritableFolder();

// Sound, the key-value store, HTTP, the keyboard, text and the package's files through the host, in
// place of what was installed.
void installDeviceServices(const std::shared_ptr<DeviceHost>& host);

}  // namespace quillamore::jni
