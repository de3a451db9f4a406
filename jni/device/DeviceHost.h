#pragma once
// The services object the host handed over (com.torvelin.quillamore.DeviceServices, or any object with
// some of its methods): a global reference, and its methods looked up by name and signature on the
// object's class, each once, on first use. A host built against an older interface may lack a method:
// that call is skipped, with one log line for the method, not one per call. A method that throws has
// its exception described once and cleared, with one log line; the caller gets no answer. So does a
// null answer from a method for which null is no answer (drawText).

#include "JavaVm.h"

#include <jni.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillamore::jni {

enum class HostMethod {
    ReadPackageFile,
    DrawText,
    PlayEffect,
    PauseEffect,
    ResumeEffect,
    StopEffect,
    PauseAllEffects,
    ResumeAllEffects,
    StopAllEffects,
    PreloadEffect,
    UnloadEffect,
    SetEffectsVolume,
    PreloadMusic,
    PlayMusic,
    StopMusic,
    PauseMusic,
    ResumeMusic,
    RewindMusic,
    SetMusicVolume,
    IsMusicPlaying,
    ShowKeyboard,
    HideKeyboard,
    SendHttp,
    StoreRead,
    StoreWrite,
    StoreFlush,
};
inline constexpr std::size_t kHostMethodCount = static_cast<std::size_t>(HostMethod::StoreFlush) + 1;

// One argument of a host call; strings and arrays become Java objects for the call only. Only these
// kinds convert, so an unsigned or a double does not slip in as the wrong one.
class HostArg {
public:
    HostArg(jint value) : value_(value) {}
    HostArg(bool value) : value_(value) {}
    HostArg(jfloat value) : value_(value) {}
    HostArg(jlong value) : value_(value) {}
    HostArg(const char* text) : value_(std::string_view(text)) {}
    HostArg(const std::string& text) : value_(std::string_view(text)) {}
    HostArg(std::span<const std::string> strings) : value_(strings) {}
    HostArg(std::span<const char> bytes) : value_(bytes) {}

    // Local references the value needs are kept in locals until the call is over.
    jvalue toJava(JNIEnv* env, std::vector<LocalRef<jobject>>& locals) const;

private:
    std::variant<jint, bool, jfloat, jlong, std::string_view, std::span<const std::string>,
                 std::span<const char>>
        value_;
};

class DeviceHost {
public:
    DeviceHost(JNIEnv* env, jobject services);
    ~DeviceHost();
    DeviceHost(const DeviceHost&) = delete;
    DeviceHost& operator=(const DeviceHost&) = delete;

    // Each is called on the thread the caller is on (the engine thread for every service). False or
    // empty when no env could be had, the host lacks the method, or it threw.
    bool callVoid(HostMethod method, std::initializer_list<HostArg> arguments);
    std::optional<bool> callBoolean(HostMethod method, std::initializer_list<HostArg> arguments);
    // Also empty when the host answered null.
    std::optional<std::string> callString(HostMethod method, std::initializer_list<HostArg> arguments);
    std::optional<std::vector<std::uint8_t>> callBytes(HostMethod method,
                                                       std::initializer_list<HostArg> arguments);
    std::optional<std::vector<jint>> callInts(HostMethod method, std::initializer_list<HostArg> arguments);

    static const char* nameOf(HostMethod method);

private:
    struct Resolved {
        bool looked = false;
        jmethodID id = nullptr;
    };
    // Null when the host lacks it (logged the first time).
    jmethodID method(JNIEnv* env, HostMethod which);
    // The answer (z for boolean methods, a local reference l for object ones); empty when the call
    // did not happen or threw.
    std::optional<jvalue> call(JNIEnv* env, HostMethod which, std::initializer_list<HostArg> arguments);
    // A non-null object answer through convert(env, object).
    template <class Convert>
    auto callObject(HostMethod method, std::initializer_list<HostArg> arguments, Convert convert)
        -> std::optional<decltype(convert(nullptr, nullptr))>;

    jobject object_ = nullptr;
    std::mutex mutex_;
    std::array<Resolved, kHostMethodCount> methods_{};
};

}  // namespace quillamore::jni
