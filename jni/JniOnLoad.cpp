// The library-load entry point: keeps the VM and routes the game's host calls through JNI.

#include "JavaVm.h"
#include "JniHostChannel.h"

#include "app/HostBridge.h"

#include <memory>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK) return JNI_ERR;
    quillamore::jni::attachVm(vm, static_cast<JNIEnv*>(env));
    quillamore::HostBridge::setChannel(std::make_unique<quillamore::jni::JniHostChannel>());
    return JNI_VERSION_1_4;
}
