#pragma once
// Java arrays to and from C++ containers. The new… calls answer null when the VM is out of memory
// (exception cleared).

#include <jni.h>

#include <span>
#include <string>
#include <vector>

namespace quillamore::jni {

// The whole array, element by element as Element (of the Java element's size); empty for null.
template <class Element, class Array, class JavaElement>
std::vector<Element> copyArray(JNIEnv* env, Array array,
                               void (JNIEnv::*region)(Array, jsize, jsize, JavaElement*)) {
    static_assert(sizeof(Element) == sizeof(JavaElement));
    std::vector<Element> elements;
    if (!array) return elements;
    elements.resize(static_cast<std::size_t>(env->GetArrayLength(array)));
    if (!elements.empty())
        (env->*region)(array, 0, static_cast<jsize>(elements.size()),
                       reinterpret_cast<JavaElement*>(elements.data()));
    return elements;
}

jbyteArray newByteArray(JNIEnv* env, std::span<const char> bytes);
jobjectArray newStringArray(JNIEnv* env, std::span<const std::string> strings);

}  // namespace quillamore::jni
