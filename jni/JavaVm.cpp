/*
 * Keeps the JavaVM pointer and two global class references, and lends out a JNIEnv and class
 * lookups on top of them. attachVm() has to run first: until then vm() is null and a ScopedEnv
 * holds no environment. Lookups that fail clear the pending Java exception and give null.
 */
#include "JavaVm.h"

#include <atomic>
#include <cstring>

namespace quillamore::jni {
namespace {

std::atomic<JavaVM*> loadedVm{nullptr};
// Global references, made once at load time and kept for the life of the process.
std::atomic<jclass> activityClass{nullptr};
std::atomic<jclass> rendererClass{nullptr};

// FindClass returns a local reference, which is tied to the current thread and native call; the
// global one outlasts both.
jclass globalClass(JNIEnv* env, const char* name) {
    LocalRef<jclass> local(env, env->FindClass(name));
    if (!local) {
        clearException(env);
        return nullptr;
    }
    return static_cast<jclass>(env->NewGlobalRef(local.get()));
}

std::atomic<jclass>* cacheSlot(const char* name) {
    if (std::strcmp(name, kActivityClass) == 0) return &activityClass;
    if (std::strcmp(name, kRendererClass) == 0) return &rendererClass;
    return nullptr;
}

}  // namespace

void attachVm(JavaVM* vm, JNIEnv* env) {
    loadedVm = vm;
    // A repeated call keeps a reference already made instead of leaking it, and tries again for
    // one that failed.
    if (!activityClass.load()) activityClass = globalClass(env, kActivityClass);
    if (!rendererClass.load()) rendererClass = globalClass(env, kRendererClass);
}

JavaVM* vm() {
    return loadedVm.load();
}

ScopedEnv::ScopedEnv() {
    JavaVM* javaVm = vm();
    if (!javaVm) return;
    void* env = nullptr;
    const jint state = javaVm->GetEnv(&env, JNI_VERSION_1_4);
    // A thread that was already attached is left attached. With nested ScopedEnv objects, only the
    // outer one that did the attaching detaches.
    if (state == JNI_OK) {
        env_ = static_cast<JNIEnv*>(env);
    } else if (state == JNI_EDETACHED && javaVm->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        env_ = static_cast<JNIEnv*>(env);
        attachedHere_ = true;
    }
}

ScopedEnv::~ScopedEnv() {
    if (attachedHere_) vm()->DetachCurrentThread();
}

bool clearException(JNIEnv* env, bool describe) {
    if (!env->ExceptionCheck()) return false;
    if (describe) env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

LocalRef<jclass> findClass(JNIEnv* env, const char* name) {
    // On a thread attached from native code, FindClass generally cannot see the app's own classes,
    // so the cached ones are used. The caller gets a fresh local reference, which it can delete
    // without touching the global one.
    if (std::atomic<jclass>* slot = cacheSlot(name)) {
        if (jclass cached = slot->load())
            return LocalRef<jclass>(env, static_cast<jclass>(env->NewLocalRef(cached)));
    }
    jclass found = env->FindClass(name);
    if (!found) clearException(env);
    return LocalRef<jclass>(env, found);
}

jmethodID staticMethod(JNIEnv* env, jclass cls, const char* name, const char* signature) {
    jmethodID method = env->GetStaticMethodID(cls, name, signature);
    if (!method) clearException(env);
    return method;
}

}  // namespace quillamore::jni
