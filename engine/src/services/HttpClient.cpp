/*
 * Sends web requests and hands their answers back later, on whichever thread calls
 * dispatchResponses. send numbers a request and holds it in inFlight_; complete, which a worker
 * may call, queues the answer in ready_ under that number. Only ready_ is guarded by the mutex, so
 * whatever touches inFlight_ must stay on one thread.
 */
#include <engine/services/Events.h>
#include <engine/services/HttpClient.h>
#include <engine/services/Log.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// A transfer ends by its own time-out; this covers the worker posting it after that. A request with
// no time-out is waited for this long at most.
constexpr std::chrono::seconds kAnswerGrace{1};
constexpr std::chrono::seconds kUnlimitedWait{60};

std::chrono::steady_clock::duration answerWithin(const HttpRequest& request) {
    const double seconds = request.getTimeout();
    // Written as a negation so that NaN also gets the 60-second wait, as do zero, negatives and 60
    // or more. A time-out of 5 gives 6 seconds.
    if (!(seconds > 0 && seconds < kUnlimitedWait.count())) return kUnlimitedWait;
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
               std::chrono::duration<double>(seconds)) +
           kAnswerGrace;
}

}  // namespace

bool isWebUrl(std::string_view url) {
    const std::size_t colon = url.find("://");
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https";
}

HttpClient::~HttpClient() {
    abandonAll();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    Events::emit("http", eventFields({httpMethodName(request->getMethod()), request->getUrl(),
                                      "tag=" + request->getTag()}));
    const std::uint64_t id = ++lastId_;
    inFlight_.emplace(id, InFlight{RefPtr<HttpRequest>(request), Clock::now() + answerWithin(*request)});
    // Another scheme (file://, ftp://…) from a setting would read or send far beyond the web service.
    if (!isWebUrl(request->getUrl())) {
        log("HttpClient: refused \"%s\": only http and https addresses are allowed",
            request->getUrl().c_str());
        // Refusals take the same queue as real answers, so the call-back runs from
        // dispatchResponses and not inside send.
        complete(id, HttpResponseData{false, 0, {}, "only http and https addresses are allowed"});
        return;
    }
    start(id, *request);
}

void HttpClient::dispatchResponses() {
    std::vector<std::pair<std::uint64_t, HttpResponseData>> arrived;
    {
        std::lock_guard lock(readyMutex_);
        // Taken out under the lock and handled without it: a call-back may call send, whose
        // refusal path locks the same mutex.
        arrived.swap(ready_);
    }
    for (auto& [id, data] : arrived) {
        auto it = inFlight_.find(id);
        // The request was abandoned, perhaps by an earlier call-back in this very loop. Numbers
        // are not reused, so a late answer cannot reach a newer request.
        if (it == inFlight_.end()) continue;
        RefPtr<HttpRequest> request = std::move(it->second.request);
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

// Needs readyMutex_ held. Answers to abandoned requests count as zero; each number must be
// completed once, or a duplicate would stand in for an answer still due.
bool HttpClient::allAnswered() const {
    std::size_t answered = 0;
    for (const auto& entry : ready_) answered += inFlight_.count(entry.first);
    return answered == inFlight_.size();
}

bool HttpClient::waitForAnswers() {
    std::unique_lock lock(readyMutex_);
    // Starting from now makes the wait end at once when nothing is in flight; otherwise the latest
    // deadline counts. True means every answer is queued, not yet dispatched.
    Clock::time_point latest = Clock::now();
    for (const auto& entry : inFlight_) latest = std::max(latest, entry.second.answerDue);
    return answered_.wait_until(lock, latest, [this] { return allAnswered(); });
}

std::size_t HttpClient::readyCount() const {
    std::lock_guard lock(readyMutex_);
    return ready_.size();
}

void HttpClient::complete(std::uint64_t id, HttpResponseData data) {
    if (data.body.size() > kMaxResponseBytes) data = HttpResponseData{false, 0, {}, kResponseTooLargeError};
    {
        std::lock_guard lock(readyMutex_);
        ready_.emplace_back(id, std::move(data));
    }
    answered_.notify_all();
}

void HttpClient::abandonAll() {
    {
        std::lock_guard lock(readyMutex_);
        ready_.clear();
    }
    inFlight_.clear();
}

}  // namespace engine
