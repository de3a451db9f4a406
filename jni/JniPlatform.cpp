/*
 * Answers the engine's platform requests by calling static Java methods on the renderer class.
 * Message boxes and web addresses share one helper that builds the signature and the argument
 * array from a list of strings, while the language query has its own path because it needs a
 * result back. Each request looks its class and method up before calling. Whenever a step of the
 * language query fails, the fallback code settled at construction is the answer.
 */
#include "JniPlatform.h"

#include "JavaVm.h"
#include "JniStrings.h"

#include <engine/services/Log.h>

#include <initializer_list>
#include <vector>

namespace quillamore::jni {
namespace {

// GameRenderer.method(strings...) "(Ljava/lang/String;...)V"; skipped when the class or method is missing.
void callRendererVoid(const char* method, std::initializer_list<std::string_view> arguments) {
    ScopedEnv env;
    if (!env) return;
    LocalRef<jclass> cls = findClass(env.get(), kRendererClass);
    if (!cls) return;
    std::string signature = "(";
    // Two arguments give "(Ljava/lang/String;Ljava/lang/String;)V", the signature showMessageBox
    // is looked up with.
    for (std::size_t i = 0; i < arguments.size(); ++i) signature += "Ljava/lang/String;";
    signature += ")V";
    jmethodID id = staticMethod(env.get(), cls.get(), method, signature.c_str());
    if (!id) return;

    // These own the Java strings whose handles are copied into values, so they have to live until
    // the call is over.
    std::vector<LocalRef<jstring>> strings;
    std::vector<jvalue> values;
    strings.reserve(arguments.size());
    for (std::string_view argument : arguments) {
        strings.emplace_back(env.get(), newJavaString(env.get(), argument));
        jvalue value;
        value.l = strings.back().get();
        values.push_back(value);
    }
    env->CallStaticVoidMethodA(cls.get(), id, values.data());
    if (clearException(env.get(), true)) engine::log("JniPlatform: GameRenderer.%s threw; ignored", method);
}

}  // namespace

JniPlatform::JniPlatform(std::string fallbackLanguage, std::string writableFolder, std::uint64_t seed)
    : Platform(seed),
      fallbackLanguage_(engine::languageFromLocale(fallbackLanguage)),
      writableFolder_(std::move(writableFolder)) {
    // From here on the fallback is never empty, so deviceLanguage can return it from any failed
    // step unchecked.
    if (fallbackLanguage_.empty()) fallbackLanguage_ = "en";
}

std::string JniPlatform::deviceLanguage() const {
    ScopedEnv env;
    if (!env) return fallbackLanguage_;
    LocalRef<jclass> cls = findClass(env.get(), kRendererClass);
    if (!cls) return fallbackLanguage_;
    jmethodID method = staticMethod(env.get(), cls.get(), "getCurrentLanguage", "()Ljava/lang/String;");
    if (!method) return fallbackLanguage_;
    LocalRef<jstring> answer(env.get(), static_cast<jstring>(env->CallStaticObjectMethod(cls.get(), method)));
    // Comes before the string is read, because most JNI functions must not be called while an
    // exception is pending.
    if (clearException(env.get(), true)) {
        engine::log("JniPlatform: GameRenderer.getCurrentLanguage threw; using \"%s\"",
                    fallbackLanguage_.c_str());
        return fallbackLanguage_;
    }
    // Hosts may answer with a whole locale ("zh_CN", "fr-FR"); the game tells languages apart by
    // the two-letter code alone.
    const std::string code = engine::languageFromLocale(toUtf8(env.get(), answer.get()));
    // A null answer needs no check of its own: toUtf8 has turned it into "".
    return code.empty() ? fallbackLanguage_ : code;
}

void JniPlatform::onMessageBox(const std::string& title, const std::string& message) {
    callRendererVoid("showMessageBox", {title, message});
}

void JniPlatform::onOpenURL(const std::string& address) {
    callRendererVoid("openURL", {address});
}

}  // namespace quillamore::jni
