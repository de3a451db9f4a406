#include "DeviceHttpClient.h"

#include "JniArrays.h"
#include "JniStrings.h"

#include <engine/services/HttpRequest.h>
#include <engine/services/Log.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <span>

namespace quillamore::jni {
namespace {

struct Waiting {
    DeviceHttpClient* client;
    std::uint64_t id;  // the base's
};

// Transfers handed to the host and not answered yet, by host id: unique in the process, so an answer
// meant for a client that has gone never reaches a later one.
struct Registry {
    std::mutex mutex;
    std::map<jlong, Waiting> waiting;
    std::atomic<jlong> lastHostId{0};
};

// Never destroyed: host threads may still answer while the process exits.
Registry& registry() {
    static auto& instance = *new Registry;
    return instance;
}

// The registry's lock held.
std::optional<Waiting> stopWaiting(Registry& r, jlong hostId) {
    const auto it = r.waiting.find(hostId);
    if (it == r.waiting.end()) return std::nullopt;
    const Waiting waiting = it->second;
    r.waiting.erase(it);
    return waiting;
}

// 0 is no limit.
jint milliseconds(double seconds) {
    if (!(seconds > 0)) return 0;
    const double millis = std::ceil(seconds * 1000);
    return millis >= std::numeric_limits<jint>::max() ? std::numeric_limits<jint>::max()
                                                      : static_cast<jint>(millis);
}

}  // namespace

DeviceHttpClient::DeviceHttpClient(std::shared_ptr<DeviceHost> host) : host_(std::move(host)) {}

DeviceHttpClient::~DeviceHttpClient() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.waiting, [this](const auto& entry) { return entry.second.client == this; });
}

void DeviceHttpClient::start(std::uint64_t id, engine::HttpRequest& request) {
    Registry& r = registry();
    const jlong hostId = ++r.lastHostId;
    {
        std::lock_guard lock(r.mutex);
        r.waiting.emplace(hostId, Waiting{this, id});
    }
    // The host may answer before this returns, even from inside the call.
    const bool handedOver = host_->callVoid(
        HostMethod::SendHttp,
        {hostId, engine::httpMethodName(request.getMethod()), request.getUrl(),
         std::span<const std::string>(request.getHeaders()), std::span<const char>(request.getRequestData()),
         milliseconds(request.getConnectTimeout()), milliseconds(request.getTimeout())});
    if (handedOver) return;
    // The host's own log line said why; an answer it gave before throwing stands.
    std::unique_lock lock(r.mutex);
    if (!stopWaiting(r, hostId)) return;
    lock.unlock();
    complete(id, engine::HttpResponseData{false, 0, {}, "the host did not take the request"});
}

void DeviceHttpClient::answer(JNIEnv* env, jlong hostId, jint code, jbyteArray body, jstring failure) {
    // A failed transfer has code 0, as every client's does.
    engine::HttpResponseData data;
    const jsize length = body ? env->GetArrayLength(body) : 0;
    if (failure) {
        data.error = toUtf8(env, failure);
        if (data.error.empty()) data.error = "the host's transfer failed";
    } else if (static_cast<std::size_t>(length) > kMaxResponseBytes) {
        data.error = "the answer is larger than " + std::to_string(kMaxResponseBytes) + " bytes";
    } else {
        data.succeeded = true;
        data.responseCode = code;
        data.body = copyArray<char>(env, body, &JNIEnv::GetByteArrayRegion);
    }

    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const std::optional<Waiting> waiting = stopWaiting(r, hostId);
    if (!waiting) {
        engine::log("DeviceHttpClient: an answer for transfer %lld, which is not waiting for one; dropped",
                    static_cast<long long>(hostId));
        return;
    }
    // Under the lock, so the client cannot go meanwhile.
    waiting->client->complete(waiting->id, std::move(data));
}

}  // namespace quillamore::jni
