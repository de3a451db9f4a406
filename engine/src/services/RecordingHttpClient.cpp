/*
 * HTTP client without a network: start keeps the request and at once queues the responder's
 * answer, by default a failure.
 */
#include <engine/services/RecordingHttpClient.h>

namespace engine {

RecordingHttpClient::RecordingHttpClient()
    : responder_([](const HttpRequest&) {
          return HttpResponseData{false, 0, {}, "no network (recording client)"};
      }) {}

RecordingHttpClient::~RecordingHttpClient() = default;

void RecordingHttpClient::start(std::uint64_t id, HttpRequest& request) {
    sent_.emplace_back(&request);
    // An empty responder yields a default-constructed answer.
    complete(id, responder_ ? responder_(request) : HttpResponseData{});
}

}  // namespace engine
