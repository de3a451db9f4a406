/*
 * Turns typed C++ calls into JNI calls on the host's services object. The public callers get an
 * env for the current thread; call() then resolves the method id, converts the arguments, picks
 * the JNI function by the signature's return type and clears an exception. Object answers go on
 * through callObject, which turns them into C++ data and frees the local reference. The enum, the
 * method table and the callers' argument lists must agree, because JNI takes the arguments
 * unchecked.
 */
#include "DeviceHost.h"

#include "JniArrays.h"
#include "JniStrings.h"

#include <engine/services/Log.h>

namespace quillamore::jni {
namespace {

struct MethodEntry {
    const char* name;
    // Used twice: GetMethodID looks the method up with it, and returnKind reads the return type
    // from it.
    const char* signature;
    // Null is no answer the method may give (elsewhere it means "none"): logged like a throw.
    bool nullFails = false;
};

// In the order of HostMethod.
constexpr std::array<MethodEntry, kHostMethodCount> kMethods{{
    {"readPackageFile", "(Ljava/lang/String;)[B"},
    {"drawText", "(Ljava/lang/String;Ljava/lang/String;FIIII)[I", true},
    {"playEffect", "(ILjava/lang/String;Z)V"},
    {"pauseEffect", "(I)V"},
    {"resumeEffect", "(I)V"},
    {"stopEffect", "(I)V"},
    {"pauseAllEffects", "()V"},
    {"resumeAllEffects", "()V"},
    {"stopAllEffects", "()V"},
    {"preloadEffect", "(Ljava/lang/String;)V"},
    {"unloadEffect", "(Ljava/lang/String;)V"},
    {"setEffectsVolume", "(F)V"},
    {"preloadMusic", "(Ljava/lang/String;)V"},
    {"playMusic", "(Ljava/lang/String;Z)V"},
    {"stopMusic", "(Z)V"},
    {"pauseMusic", "()V"},
    {"resumeMusic", "()V"},
    {"rewindMusic", "()V"},
    {"setMusicVolume", "(F)V"},
    {"isMusicPlaying", "()Z"},
    {"showKeyboard", "(ILjava/lang/String;III)V"},
    {"hideKeyboard", "(I)V"},
    {"sendHttp", "(JLjava/lang/String;Ljava/lang/String;[Ljava/lang/String;[BII)V"},
    {"storeRead", "(Ljava/lang/String;)Ljava/lang/String;"},
    {"storeWrite", "(Ljava/lang/String;Ljava/lang/String;)Z"},
    {"storeFlush", "()Z"},
}};

// The enum value is the row number. A table with too few rows would still compile, leaving null
// names at its end, so a new HostMethod needs its row at the same position.
const MethodEntry& entry(HostMethod which) {
    return kMethods[static_cast<std::size_t>(which)];
}

// What follows ')' in the signature: 'V', 'Z', or the start of an object type.
char returnKind(HostMethod which) {
    const std::string_view signature = entry(which).signature;
    // In "(F)V" the ')' is at index 2, so index 3 gives 'V'. An array return such as "[B" gives
    // '[', which call() treats as an object.
    return signature[signature.find(')') + 1];
}

// Joins several lambdas into one callable, so that std::visit picks the one whose parameter fits
// the stored alternative.
template <class... Kinds>
struct Overloaded : Kinds... {
    using Kinds::operator()...;
};
// Lets the compiler deduce the lambda types, which cannot be written out.
template <class... Kinds>
Overloaded(Kinds...) -> Overloaded<Kinds...>;

}  // namespace

jvalue HostArg::toJava(JNIEnv* env, std::vector<LocalRef<jobject>>& locals) const {
    jvalue value{};
    // The new Java object is owned by locals, while the jvalue holds only the raw reference. The
    // caller must therefore keep locals alive until the Java method has returned.
    auto keep = [&](jobject object) {
        locals.emplace_back(env, object);
        value.l = object;
    };
    std::visit(Overloaded{
                   [&](jint number) { value.i = number; },
                   [&](bool flag) { value.z = flag ? JNI_TRUE : JNI_FALSE; },
                   [&](jfloat number) { value.f = number; },
                   [&](jlong number) { value.j = number; },
                   [&](std::string_view text) { keep(newJavaString(env, text)); },
                   [&](std::span<const std::string> strings) { keep(newStringArray(env, strings)); },
                   [&](std::span<const char> bytes) { keep(newByteArray(env, bytes)); },
               },
               value_);
    return value;
}

// The reference passed to a native method is valid only during that call and on that thread; a
// global one outlives both. It stays null for a null object, and call() then gives no answer.
DeviceHost::DeviceHost(JNIEnv* env, jobject services) : object_(env->NewGlobalRef(services)) {}

DeviceHost::~DeviceHost() {
    // The last owner may let go on another thread than the one that created this, so the env is
    // obtained afresh.
    ScopedEnv env;
    if (env && object_) env->DeleteGlobalRef(object_);
}

const char* DeviceHost::nameOf(HostMethod method) {
    return entry(method).name;
}

jmethodID DeviceHost::method(JNIEnv* env, HostMethod which) {
    // Held during the lookup too, so two threads asking for the same method cannot both look it up
    // and log.
    std::lock_guard lock(mutex_);
    Resolved& resolved = methods_[static_cast<std::size_t>(which)];
    if (resolved.looked) return resolved.id;
    // Set before the outcome is known, so a failed lookup is remembered as well and later calls
    // return null at once.
    resolved.looked = true;
    const MethodEntry& wanted = entry(which);
    LocalRef<jclass> cls(env, env->GetObjectClass(object_));
    resolved.id = env->GetMethodID(cls.get(), wanted.name, wanted.signature);
    if (!resolved.id) {
        // A failed GetMethodID leaves a Java exception pending, which must be cleared before other
        // JNI calls are made.
        clearException(env);
        engine::log("DeviceServices: the host has no %s%s; that call is skipped", wanted.name,
                    wanted.signature);
    }
    return resolved.id;
}

std::optional<jvalue> DeviceHost::call(JNIEnv* env, HostMethod which,
                                       std::initializer_list<HostArg> arguments) {
    if (!object_) return std::nullopt;
    jmethodID id = method(env, which);
    if (!id) return std::nullopt;
    std::vector<LocalRef<jobject>> locals;
    locals.reserve(arguments.size());
    std::vector<jvalue> values;
    values.reserve(arguments.size());
    for (const HostArg& argument : arguments) values.push_back(argument.toJava(env, locals));

    jvalue answer{};
    // JNI has a separate call function for each kind of return, and a wrong one is undefined
    // behaviour. A signature returning, say, an int would need a case of its own here.
    switch (returnKind(which)) {
        case 'V':
            env->CallVoidMethodA(object_, id, values.data());
            break;
        case 'Z':
            answer.z = env->CallBooleanMethodA(object_, id, values.data());
            break;
        default:
            answer.l = env->CallObjectMethodA(object_, id, values.data());
            break;
    }
    if (clearException(env, true)) {
        // The members of jvalue share storage, so after a boolean call a set z could look like a
        // reference in l. Only object answers are deleted.
        if (answer.l && returnKind(which) != 'Z') env->DeleteLocalRef(answer.l);
        engine::log("DeviceServices: %s threw; ignored", entry(which).name);
        return std::nullopt;
    }
    return answer;
}

bool DeviceHost::callVoid(HostMethod method, std::initializer_list<HostArg> arguments) {
    ScopedEnv env;
    // A void method that returns normally yields a zeroed jvalue, so has_value() tells whether the
    // call went through.
    return env && call(env.get(), method, arguments).has_value();
}

std::optional<bool> DeviceHost::callBoolean(HostMethod method, std::initializer_list<HostArg> arguments) {
    ScopedEnv env;
    if (!env) return std::nullopt;
    const std::optional<jvalue> answer = call(env.get(), method, arguments);
    if (!answer) return std::nullopt;
    return answer->z == JNI_TRUE;
}

// The result type follows from what convert returns: a std::string gives an optional<std::string>.
template <class Convert>
auto DeviceHost::callObject(HostMethod method, std::initializer_list<HostArg> arguments, Convert convert)
    -> std::optional<decltype(convert(nullptr, nullptr))> {
    ScopedEnv env;
    if (!env) return std::nullopt;
    const std::optional<jvalue> answer = call(env.get(), method, arguments);
    if (!answer) return std::nullopt;
    if (!answer->l) {
        if (entry(method).nullFails)
            engine::log("DeviceServices: %s answered null; ignored", entry(method).name);
        return std::nullopt;
    }
    // Takes over the local reference, so it is freed even if convert throws. Declared after env,
    // it is released first, while the env is still held.
    LocalRef<jobject> object(env.get(), answer->l);
    return convert(env.get(), object.get());
}

std::optional<std::string> DeviceHost::callString(HostMethod method,
                                                  std::initializer_list<HostArg> arguments) {
    return callObject(method, arguments,
                      [](JNIEnv* env, jobject text) { return toUtf8(env, static_cast<jstring>(text)); });
}

std::optional<std::vector<std::uint8_t>> DeviceHost::callBytes(HostMethod method,
                                                               std::initializer_list<HostArg> arguments) {
    return callObject(method, arguments, [](JNIEnv* env, jobject array) {
        return copyArray<std::uint8_t>(env, static_cast<jbyteArray>(array), &JNIEnv::GetByteArrayRegion);
    });
}

std::optional<std::vector<jint>> DeviceHost::callInts(HostMethod method,
                                                      std::initializer_list<HostArg> arguments) {
    return callObject(method, arguments, [](JNIEnv* env, jobject array) {
        return copyArray<jint>(env, static_cast<jintArray>(array), &JNIEnv::GetIntArrayRegion);
    });
}

}  // namespace quillamore::jni
