#pragma once
// The host channel over JNI: static methods of the activity class, and methods of the objects they
// return. Each call looks its method up anew; a missing class or method is skipped silently and an
// exception thrown by the host is printed and cleared, so the frame goes on either way.

#include "app/HostChannel.h"

namespace quillamore::jni {

class JniHostChannel : public HostChannel {
public:
    std::unique_ptr<HostObject> callStatic(const HostCall& call, bool keepResult) override;
};

}  // namespace quillamore::jni
