/*
 * Turns a HostCall, a method name with a JNI signature and an optional string, into a call on the
 * Java side. A call passes a shape check, gets its class and method id, runs, and has any
 * exception cleared before further JNI work. A static call may hand back the returned object in a
 * wrapper, and void methods can then be called on that wrapper by the same route. Every entry
 * point fetches an env for the calling thread; no JNIEnv is stored.
 */
#include "JniHostChannel.h"

#include "JavaVm.h"
#include "JniStrings.h"

#include <engine/services/Log.h>

#include <string_view>

namespace quillamore::jni {
namespace {

// The closing bracket is part of the prefix, so "(Ljava/lang/String;I)V" does not match.
constexpr std::string_view kStringParameter = "(Ljava/lang/String;)";

// What follows ')' in a JNI signature: 'V' for void, 'L' or '[' for an object.
char returnKind(const std::string& signature) {
    const auto close = signature.find(')');
    // "()V" has its bracket at index 1 and gives 'V'; "()" or a text without a bracket gives '\0',
    // which supported() refuses.
    return close == std::string::npos || close + 1 >= signature.size() ? '\0' : signature[close + 1];
}

bool supported(const HostCall& call) {
    const char kind = returnKind(call.signature);
    const bool takesString = std::string_view(call.signature).starts_with(kStringParameter);
    const bool takesNothing = call.signature.starts_with("()");
    const bool knownReturn = kind == 'V' || kind == 'L' || kind == '[';
    // The argument must be present exactly when the signature takes a string, because the variadic
    // JNI calls do not check what they are given. Primitive returns such as "()I" are refused:
    // only the void and object call families are used below.
    if (knownReturn && ((takesString && call.argument) || (takesNothing && !call.argument))) return true;
    engine::log("JniHostChannel: %s%s does not fit the bridge's call shapes; skipped", call.method.c_str(),
                call.signature.c_str());
    return false;
}

// The object another call returned, kept as a global reference for as long as the game holds it.
class JniHostObject : public HostObject {
public:
    // The caller's local reference ends with its scope in callStatic; a global one lasts beyond it
    // and is valid on other threads.
    JniHostObject(JNIEnv* env, jobject object) : object_(env->NewGlobalRef(object)) {}
    ~JniHostObject() override {
        // Fetched anew, since the destroying thread need not be the one that made the object.
        ScopedEnv env;
        if (env && object_) env->DeleteGlobalRef(object_);
    }

    bool call(const HostCall& call) override {
        ScopedEnv env;
        // Held objects take void calls only: "()Ljava/lang/String;" passes supported() but still
        // ends here.
        if (!env || !object_ || !supported(call) || returnKind(call.signature) != 'V') return false;
        LocalRef<jclass> cls(env.get(), env->GetObjectClass(object_));
        jmethodID method = env->GetMethodID(cls.get(), call.method.c_str(), call.signature.c_str());
        if (!method) {
            clearException(env.get());
            return false;
        }
        if (call.argument) {
            LocalRef<jstring> argument(env.get(), newJavaString(env.get(), *call.argument));
            env->CallVoidMethod(object_, method, argument.get());
        } else {
            env->CallVoidMethod(object_, method);
        }
        if (clearException(env.get(), true))
            engine::log("JniHostChannel: %s threw; ignored", call.method.c_str());
        // True means the method was found and invoked, even if it threw.
        return true;
    }

private:
    jobject object_;
};

}  // namespace

std::unique_ptr<HostObject> JniHostChannel::callStatic(const HostCall& call, bool keepResult) {
    ScopedEnv env;
    if (!env || !supported(call)) return nullptr;
    LocalRef<jclass> cls = findClass(env.get(), kActivityClass);
    if (!cls) return nullptr;
    jmethodID method = staticMethod(env.get(), cls.get(), call.method.c_str(), call.signature.c_str());
    if (!method) return nullptr;

    // Declared outside the branches so that the reference outlives whichever call uses it; null
    // when there is no argument.
    LocalRef<jstring> argument(env.get(), call.argument ? newJavaString(env.get(), *call.argument) : nullptr);
    if (returnKind(call.signature) == 'V') {
        if (call.argument) {
            env->CallStaticVoidMethod(cls.get(), method, argument.get());
        } else {
            env->CallStaticVoidMethod(cls.get(), method);
        }
        if (clearException(env.get(), true))
            engine::log("JniHostChannel: %s threw; ignored", call.method.c_str());
        return nullptr;
    }
    // Arrays are objects in JNI, so '[' and 'L' share this call.
    LocalRef<jobject> result(env.get(), call.argument
                                            ? env->CallStaticObjectMethod(cls.get(), method, argument.get())
                                            : env->CallStaticObjectMethod(cls.get(), method));
    if (clearException(env.get(), true)) {
        engine::log("JniHostChannel: %s threw; ignored", call.method.c_str());
        return nullptr;
    }
    // Null also stands for a void method, an unwanted result and a failure, so callers cannot read
    // it as an error.
    if (!keepResult || !result) return nullptr;
    return std::make_unique<JniHostObject>(env.get(), result.get());
}

}  // namespace quillamore::jni
