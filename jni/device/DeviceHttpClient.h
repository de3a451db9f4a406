#pragma once
// HTTP through the host: start() hands the transfer to sendHttp and returns at once; the host
// transfers on a thread of its own and answers through GameRenderer.nativeHttpAnswer, from any
// thread, which completes the transfer through the base's locked queue, so the completion runs on the
// engine thread in the next frame. An answer body past kMaxResponseBytes fails the transfer without
// being copied. A host that throws or lacks sendHttp fails the transfer with one log line. An answer
// for a transfer that is not waiting (answered already, unknown, or its client gone) is dropped with
// one log line.

#include "DeviceHost.h"

#include <engine/services/HttpClient.h>

#include <jni.h>

#include <memory>

namespace quillamore::jni {

class DeviceHttpClient : public engine::HttpClient {
public:
    explicit DeviceHttpClient(std::shared_ptr<DeviceHost> host);
    ~DeviceHttpClient() override;

    // Any thread: the host's answer to the transfer it was given as hostId. A null failure is a
    // transfer that worked (code is the status, body may be null); otherwise it failed with that text
    // (and code 0, whatever the host said).
    static void answer(JNIEnv* env, jlong hostId, jint code, jbyteArray body, jstring failure);

protected:
    void start(std::uint64_t id, engine::HttpRequest& request) override;

private:
    std::shared_ptr<DeviceHost> host_;
};

}  // namespace quillamore::jni
