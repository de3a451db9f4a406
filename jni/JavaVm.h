#pragma once
// The Java VM the library was loaded into, and the small JNI chores every caller repeats: an env for
// the current thread, class lookup, clearing a failed lookup's exception, local references that
// delete themselves.

#include <jni.h>

#include <utility>

namespace quillamore::jni {

inline constexpr const char* kActivityClass = "com/torvelin/quillamore/Quillamore";
inline constexpr const char* kRendererClass = "com/torvelin/quillamore/GameRenderer";

// Keeps the VM and looks up the host classes while the loading class's class loader is in reach
// (threads attached later only see the system loader). Called from JNI_OnLoad.
void attachVm(JavaVM* vm, JNIEnv* env);
JavaVM* vm();

// The env of the calling thread, attaching the thread for this scope when it is not attached yet.
class ScopedEnv {
public:
    ScopedEnv();
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    JNIEnv* get() const { return env_; }
    JNIEnv* operator->() const { return env_; }
    explicit operator bool() const { return env_ != nullptr; }

private:
    JNIEnv* env_ = nullptr;
    bool attachedHere_ = false;
};

template <class T>
class LocalRef {
public:
    LocalRef(JNIEnv* env, T object) : env_(env), object_(object) {}
    ~LocalRef() {
        if (object_) env_->DeleteLocalRef(object_);
    }
    LocalRef(LocalRef&& other) noexcept : env_(other.env_), object_(std::exchange(other.object_, nullptr)) {}
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    LocalRef& operator=(LocalRef&&) = delete;

    T get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    JNIEnv* env_;
    T object_;
};

// True when an exception was pending; it is cleared. describe prints it first (a host method threw,
// which is worth seeing; a failed lookup is an expected skip and is not).
bool clearException(JNIEnv* env, bool describe = false);

// A local reference to the class: from the load-time cache, else FindClass. Null when it does not exist.
LocalRef<jclass> findClass(JNIEnv* env, const char* name);

// Null (exception cleared) when the class lacks the method.
jmethodID staticMethod(JNIEnv* env, jclass cls, const char* name, const char* signature);

}  // namespace quillamore::jni
