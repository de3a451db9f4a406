// Test-only natives that reach the JNI host channel and platform without going through the game.

#include "JavaVm.h"
#include "JniPlatform.h"
#include "JniStrings.h"

#include "app/HostBridge.h"

#include <jni.h>

#include <string>
#include <thread>

using quillamore::HostBridge;

extern "C" {

// Runs on the thread Java called from, one call after another, and returns nothing, so a test has
// to observe the effects on the receiving side. The first line fetches the instance before the
// static calls start.
JNIEXPORT void JNICALL Java_com_torvelin_quillamore_HostProbe_callEveryHostMethod(JNIEnv* env, jclass,
                                                                                  jstring code) {
    HostBridge::getInstance();
    HostBridge::call_multilang(quillamore::jni::toUtf8(env, code));
    HostBridge::mainScreenTrue();
    HostBridge::mainScreenFalse();
    HostBridge::showMore();
    HostBridge::hideMore();
    HostBridge::showAdDialog();
    HostBridge::showAd();
    HostBridge::hideAd();
}

// The lambda captures nothing: a JNIEnv is valid only on its own thread, so this one cannot be
// handed over. The join keeps the native from returning until showMore has finished there.
JNIEXPORT void JNICALL Java_com_torvelin_quillamore_HostProbe_callFromNativeThread(JNIEnv*, jclass) {
    std::thread([] { HostBridge::showMore(); }).join();
}

// The platform is a local object, gone when the call returns; the language is read after the
// message box and the URL have gone out.
JNIEXPORT jstring JNICALL Java_com_torvelin_quillamore_HostProbe_usePlatform(JNIEnv* env, jclass,
                                                                             jstring title, jstring message,
                                                                             jstring address) {
    quillamore::jni::JniPlatform platform("en", "/tmp", 1);
    platform.showMessageBox(quillamore::jni::toUtf8(env, title), quillamore::jni::toUtf8(env, message));
    platform.openURL(quillamore::jni::toUtf8(env, address));
    return quillamore::jni::newJavaString(env, platform.deviceLanguage());
}

// The caller picks the fallback, so a test can tell it apart from a language the device reports.
JNIEXPORT jstring JNICALL Java_com_torvelin_quillamore_HostProbe_deviceLanguage(JNIEnv* env, jclass,
                                                                                jstring fallback) {
    const quillamore::jni::JniPlatform platform(quillamore::jni::toUtf8(env, fallback), "/tmp", 1);
    return quillamore::jni::newJavaString(env, platform.deviceLanguage());
}

JNIEXPORT jstring JNICALL Java_com_torvelin_quillamore_HostProbe_roundTrip(JNIEnv* env, jclass,
                                                                           jstring text) {
    return quillamore::jni::newJavaString(env, quillamore::jni::toUtf8(env, text));
}

// Takes bytes because a jstring cannot carry malformed UTF-8. The string is sized before the copy,
// and its explicit length keeps zero bytes; an empty array gives an empty string.
JNIEXPORT jstring JNICALL Java_com_torvelin_quillamore_HostProbe_fromUtf8(JNIEnv* env, jclass,
                                                                          jbyteArray bytes) {
    std::string utf8(static_cast<std::size_t>(env->GetArrayLength(bytes)), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()), reinterpret_cast<jbyte*>(utf8.data()));
    return quillamore::jni::newJavaString(env, utf8);
}

}  // extern "C"
