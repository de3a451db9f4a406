#pragma once
// Sends requests without ever blocking the caller. Completions queue up (from any thread) and run only
// inside dispatchResponses(), which the director calls at the start of every frame on the engine thread.
// The public calls retain the request and emit the "http" and "http-done" events. Only http and https
// addresses are sent; any other completes as failed, with one log line. A caller whose
// clock is virtual (the headless runner) can wait for the answers before its next frame.

#include <engine/base/Ref.h>
#include <engine/services/HttpRequest.h>
#include <engine/services/HttpResponse.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

namespace engine {

// Whether the address is an http or https one (the scheme in any case).
bool isWebUrl(std::string_view url);

class HttpClient {
public:
    // The most of an answer's body that is kept: the game's answers are small.
    static constexpr std::size_t kMaxResponseBytes = 1 << 20;

    virtual ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Engine thread. Returns at once; the request stays retained until its completion has run.
    void send(HttpRequest* request);
    // Engine thread. Runs every completion that has arrived; ones arriving meanwhile wait for the next call.
    void dispatchResponses();

    // Engine thread. Blocks until every request sent so far has its answer waiting for
    // dispatchResponses(), or until the latest of their time-outs (counted from each send) has passed;
    // false when some request is still unanswered then.
    bool waitForAnswers();

    // Sent and not yet dispatched.
    std::size_t pendingCount() const { return inFlight_.size(); }
    // Answered and waiting for dispatchResponses().
    std::size_t readyCount() const;

protected:
    HttpClient() = default;

    // Engine thread: start the transfer identified by id. The request must not be touched after this
    // returns from any other thread (reference counts are not atomic): copy what the transfer needs.
    virtual void start(std::uint64_t id, HttpRequest& request) = 0;
    // Any thread: the transfer id is over.
    void complete(std::uint64_t id, HttpResponseData data);
    // Drops every request not yet dispatched, releasing them and their targets. Engine thread; for
    // destructors, after the transfers have stopped.
    void abandonAll();

private:
    using Clock = std::chrono::steady_clock;
    struct InFlight {
        RefPtr<HttpRequest> request;
        Clock::time_point answerDue;  // by then the transfer has timed out
    };
    bool allAnswered() const;  // readyMutex_ held

    std::uint64_t lastId_ = 0;
    std::map<std::uint64_t, InFlight> inFlight_;  // engine thread only
    mutable std::mutex readyMutex_;
    std::condition_variable answered_;
    std::vector<std::pair<std::uint64_t, HttpResponseData>> ready_;
};

}  // namespace engine
