#pragma once
// An HTTP client without a network: a responder decides each answer, which completes in the next
// dispatchResponses(). Every sent request is kept, in order, for tests to inspect.

#include <engine/services/HttpClient.h>

#include <functional>
#include <vector>

namespace engine {

class RecordingHttpClient : public HttpClient {
public:
    using Responder = std::function<HttpResponseData(const HttpRequest& request)>;

    RecordingHttpClient();
    ~RecordingHttpClient() override;

    // The default answers every request as failed with code 0, like a device without a network.
    void setResponder(Responder responder) { responder_ = std::move(responder); }
    const std::vector<RefPtr<HttpRequest>>& sentRequests() const { return sent_; }
    void clearSentRequests() { sent_.clear(); }

protected:
    void start(std::uint64_t id, HttpRequest& request) override;

private:
    Responder responder_;
    std::vector<RefPtr<HttpRequest>> sent_;
};

}  // namespace engine
