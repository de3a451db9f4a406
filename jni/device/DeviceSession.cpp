/*
 * Holds what the host hands over before the session starts, and builds the engine's services from
 * it. The setters store the services object and the writable folder under one lock, and refuse
 * both once the session has started, when a change would come too late. The getters return copies,
 * and installDeviceServices puts the device versions in place, all sharing one DeviceHost.
 */
#include "DeviceSession.h"

#include "DeviceAudioEngine.h"
#include "DeviceHttpClient.h"
#include "DeviceKeyValueStore.h"
#include "DeviceKeyboard.h"
#include "HostText.h"
#include "NativeSession.h"
#include "PackageFiles.h"

#include <engine/resources/FileUtils.h>
#include <engine/services/Log.h>
#include <engine/services/Services.h>

#include <mutex>

namespace quillamore::jni {
namespace {

struct HandedOver {
    std::mutex mutex;
    std::shared_ptr<DeviceHost> services;
    // Empty means that no folder was set, which differs from one set to an empty string.
    std::optional<std::string> writableFolder;
};

// Never destroyed: the services object's reference must not be let go while the VM shuts down.
HandedOver& handedOver() {
    static auto& instance = *new HandedOver;
    return instance;
}

bool tooLate(const char* what) {
    if (!sessionStarted()) return false;
    engine::log("DeviceServices: %s after the first nativeInit; ignored", what);
    return true;
}

}  // namespace

void setDeviceServices(JNIEnv* env, jobject services) {
    if (tooLate("nativeSetDeviceServices")) return;
    // Null clears an earlier object. The global reference is made before the lock is taken, which
    // keeps that JNI work outside it.
    auto host = services ? std::make_shared<DeviceHost>(env, services) : nullptr;
    HandedOver& state = handedOver();
    std::lock_guard lock(state.mutex);
    state.services = std::move(host);
}

void setWritableFolder(std::string path) {
    if (tooLate("nativeSetWritableFolder")) return;
    HandedOver& state = handedOver();
    std::lock_guard lock(state.mutex);
    state.writableFolder = std::move(path);
}

std::shared_ptr<DeviceHost> handedOverServices() {
    HandedOver& state = handedOver();
    std::lock_guard lock(state.mutex);
    // The copied pointer keeps the host alive for the caller even if a later hand-over replaces
    // it.
    return state.services;
}

std::optional<std::string> handedOverWritableFolder() {
    HandedOver& state = handedOver();
    std::lock_guard lock(state.mutex);
    return state.writableFolder;
}

// Each service keeps its own share of the host, so the Java object stays referenced until the last
// of them is gone.
void installDeviceServices(const std::shared_ptr<DeviceHost>& host) {
    engine::Services& services = engine::services();
    services.setAudio(std::make_unique<DeviceAudioEngine>(host));
    services.setStore(std::make_unique<DeviceKeyValueStore>(host));
    services.setHttp(std::make_unique<DeviceHttpClient>(host));
    services.setKeyboard(std::make_unique<DeviceKeyboard>(host));
    services.setText(std::make_unique<HostTextRasterizer>(host));
    engine::FileUtils::getInstance().setReader(std::make_unique<PackageFiles>(host));
}

}  // namespace quillamore::jni
