// The native of com.torvelin.quillamore.MessageBridge. The host may call it from any of its threads:
// the text is only converted and queued here; the engine handles it in its next frame.

#include "JniStrings.h"

#include "app/MessageBridge.h"

#include <jni.h>

extern "C" JNIEXPORT void JNICALL Java_com_torvelin_quillamore_MessageBridge_nativeReceive(JNIEnv* env,
                                                                                           jclass,
                                                                                           jstring json) {
    if (!json) {
        quillamore::MessageBridge::receive(nullptr);
        return;
    }
    const std::string text = quillamore::jni::toUtf8(env, json);
    quillamore::MessageBridge::receive(text.c_str());
}
