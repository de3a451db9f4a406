// The natives of com.torvelin.quillamore.GameRenderer that the device services need: the services
// object and the writable folder, handed over before the first nativeInit, and the host's answers,
// which may come from any thread: they are only copied here and applied on the engine thread.

#include "DeviceHttpClient.h"
#include "DeviceSession.h"
#include "JniStrings.h"

#include <engine/base/Director.h>
#include <engine/base/Scheduler.h>
#include <engine/services/Log.h>
#include <engine/services/Services.h>

#include <jni.h>

#include <functional>
#include <string>

namespace {

// Hands a keyboard answer from any thread to the engine thread. The action must own all it
// captures, because it runs after the native method has returned; answer is used only for the log
// line.
void applyToKeyboard(const char* answer, std::function<void(engine::Keyboard&)> apply) {
    // Asks for an existing director only, so that an early answer from a host thread does not
    // create the engine there.
    engine::Director* director = engine::Director::getInstanceIfExists();
    if (!director) {
        engine::log("DeviceServices: keyboard %s arrived before the engine started; dropped", answer);
        return;
    }
    // The keyboard is looked up when the action runs, not when it is posted, so services() is
    // touched only on the engine thread.
    director->scheduler().performInEngineThread(
        [apply = std::move(apply)] { apply(engine::services().keyboard()); });
}

}  // namespace

extern "C" {

// The VM can find these functions by their exported names, built from package, class and method,
// so renaming either side breaks the link. Null services are accepted and take back an object
// handed over earlier.
JNIEXPORT void JNICALL Java_com_torvelin_quillamore_GameRenderer_nativeSetDeviceServices(JNIEnv* env, jclass,
                                                                                         jobject services) {
    quillamore::jni::setDeviceServices(env, services);
}

JNIEXPORT void JNICALL Java_com_torvelin_quillamore_GameRenderer_nativeSetWritableFolder(JNIEnv* env, jclass,
                                                                                         jstring path) {
    // Only null is turned away; an empty path is passed on and counts as a folder that was set.
    if (!path) {
        engine::log("DeviceServices: nativeSetWritableFolder(null) ignored");
        return;
    }
    quillamore::jni::setWritableFolder(quillamore::jni::toUtf8(env, path));
}

JNIEXPORT void JNICALL Java_com_torvelin_quillamore_GameRenderer_nativeHttpAnswer(JNIEnv* env, jclass,
                                                                                  jlong id, jint code,
                                                                                  jbyteArray body,
                                                                                  jstring failure) {
    // Needs no posting here: answer() copies the body and queues the completion itself.
    quillamore::jni::DeviceHttpClient::answer(env, id, code, body, failure);
}

// The text is converted to a std::string before posting, since the jstring is valid only until
// this method returns.
JNIEXPORT void JNICALL Java_com_torvelin_quillamore_GameRenderer_nativeKeyboardTextChanged(JNIEnv* env,
                                                                                           jclass,
                                                                                           jint session,
                                                                                           jstring text) {
    // A null text is an emptied field.
    applyToKeyboard("text", [session, typed = quillamore::jni::toUtf8(env, text)](
                                engine::Keyboard& keyboard) { keyboard.textChanged(session, typed); });
}

JNIEXPORT void JNICALL Java_com_torvelin_quillamore_GameRenderer_nativeKeyboardEditingEnded(JNIEnv*, jclass,
                                                                                            jint session) {
    // The session id travels with the action, so the keyboard learns which session the host meant,
    // even if another was shown meanwhile.
    applyToKeyboard("editing ended",
                    [session](engine::Keyboard& keyboard) { keyboard.editingEnded(session); });
}

JNIEXPORT void JNICALL Java_com_torvelin_quillamore_GameRenderer_nativeKeyboardReturn(JNIEnv*, jclass,
                                                                                      jint session) {
    applyToKeyboard("return", [session](engine::Keyboard& keyboard) { keyboard.returnPressed(session); });
}

}  // extern "C"
