#include <engine/services/Events.h>
#include <engine/services/HttpClient.h>

#include <utility>

namespace engine {

HttpClient::~HttpClient() {
    abandonAll();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    Events::emit("http", eventFields({httpMethodName(request->getMethod()), request->getUrl(),
                                      "tag=" + request->getTag()}));
    const std::uint64_t id = ++lastId_;
    inFlight_.emplace(id, RefPtr<HttpRequest>(request));
    start(id, *request);
}

void HttpClient::dispatchResponses() {
    std::vector<std::pair<std::uint64_t, HttpResponseData>> arrived;
    {
        std::lock_guard lock(readyMutex_);
        arrived.swap(ready_);
    }
    for (auto& [id, data] : arrived) {
        auto it = inFlight_.find(id);
        if (it == inFlight_.end()) continue;
        RefPtr<HttpRequest> request = std::move(it->second);
        inFlight_.erase(it);

        Events::emit("http-done",
                     eventFields({std::to_string(data.responseCode), data.succeeded ? "ok" : "failed"}));
        // Owned here rather than autoreleased, so it goes as soon as the call-back is done with it.
        auto* created = new HttpResponse();
        RefPtr<HttpResponse> response(created);
        created->release();
        response->init(request.get(), std::move(data));
        request->runResponseCallback(this, response.get());
    }
}

std::size_t HttpClient::readyCount() const {
    std::lock_guard lock(readyMutex_);
    return ready_.size();
}

void HttpClient::complete(std::uint64_t id, HttpResponseData data) {
    std::lock_guard lock(readyMutex_);
    ready_.emplace_back(id, std::move(data));
}

void HttpClient::abandonAll() {
    {
        std::lock_guard lock(readyMutex_);
        ready_.clear();
    }
    inFlight_.clear();
}

}  // namespace engine
