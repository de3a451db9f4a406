/*
 * Copies C++ bytes and strings into new Java arrays, which the caller receives as local
 * references.
 */
#include "JniArrays.h"

#include "JavaVm.h"
#include "JniStrings.h"

namespace quillamore::jni {

jbyteArray newByteArray(JNIEnv* env, std::span<const char> bytes) {
    jbyteArray array = env->NewByteArray(static_cast<jsize>(bytes.size()));
    if (!array) {
        clearException(env);
        return nullptr;
    }
    // An empty span may have a null data pointer, so the copy is skipped and the array stays at
    // length zero.
    if (!bytes.empty())
        env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()),
                                reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

jobjectArray newStringArray(JNIEnv* env, std::span<const std::string> strings) {
    LocalRef<jclass> stringClass = findClass(env, "java/lang/String");
    if (!stringClass) return nullptr;
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(strings.size()), stringClass.get(), nullptr);
    if (!array) {
        clearException(env);
        return nullptr;
    }
    for (std::size_t i = 0; i < strings.size(); ++i) {
        // Each string's local reference is dropped at the end of its round; otherwise a long list
        // could fill the VM's local reference table. A string that could not be created leaves its
        // element null.
        LocalRef<jstring> text(env, newJavaString(env, strings[i]));
        env->SetObjectArrayElement(array, static_cast<jsize>(i), text.get());
    }
    return array;
}

}  // namespace quillamore::jni
