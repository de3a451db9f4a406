#pragma once
// Java strings are UTF-16; the engine speaks UTF-8. JNI's own "UTF" calls use modified UTF-8, which
// mangles characters outside the BMP (emoji in a host message), so the conversion is done here.

#include <jni.h>

#include <string>
#include <string_view>

namespace quillamore::jni {

// Unpaired surrogates become U+FFFD. A null string gives "".
std::string toUtf8(JNIEnv* env, jstring text);
// Invalid UTF-8 sequences become U+FFFD. Null when the VM is out of memory (exception cleared).
jstring newJavaString(JNIEnv* env, std::string_view utf8);

}  // namespace quillamore::jni
