// What other threads hand to the engine thread (host messages and keyboard answers through the
// scheduler's queue, HTTP answers through the client) must arrive whole, once each and in each
// sender's order while the engine thread goes on running frames. On a weakly ordered processor a
// missing release or acquire shows here as a torn payload; ThreadSanitizer names it on any machine.

#include <engine/base/AutoreleasePool.h>
#include <engine/base/Scheduler.h>
#include <engine/services/HttpClient.h>
#include <engine/services/HttpRequest.h>
#include <engine/services/HttpResponse.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr int kSenders = 4;
constexpr int kPerSender = 300;

// A payload written by its sender just before the hand-off and checked by the engine thread after it:
// a few cache lines of one value, so that a partly published copy cannot pass.
std::vector<int> payloadFor(int value) {
    return std::vector<int>(48, value);
}

bool isPayloadOf(const std::vector<int>& payload, int value) {
    return payload.size() == 48 &&
           std::all_of(payload.begin(), payload.end(), [value](int v) { return v == value; });
}

TEST(EngineThreadHandOff, TasksPostedWhileFramesRunArriveWholeOnceEachInTheirSendersOrder) {
    Scheduler scheduler;
    const std::thread::id engineThread = std::this_thread::get_id();
    // Engine thread only: written by the tasks, read after the senders are joined.
    std::vector<std::vector<int>> arrived(kSenders);
    int torn = 0;
    int offThread = 0;

    std::atomic<int> sendersDone{0};
    std::vector<std::thread> senders;
    for (int s = 0; s < kSenders; ++s) {
        senders.emplace_back([&, s] {
            for (int i = 0; i < kPerSender; ++i) {
                const int value = s * kPerSender + i;
                scheduler.performInEngineThread([&, s, i, value, payload = payloadFor(value)] {
                    if (!isPayloadOf(payload, value)) ++torn;
                    if (std::this_thread::get_id() != engineThread) ++offThread;
                    arrived[static_cast<std::size_t>(s)].push_back(i);
                });
            }
            sendersDone.fetch_add(1, std::memory_order_release);
        });
    }
    // Frames run while the senders post: each one takes whatever had arrived by its start.
    while (sendersDone.load(std::memory_order_acquire) < kSenders) scheduler.runQueuedTasks();
    for (std::thread& sender : senders) sender.join();
    scheduler.runQueuedTasks();

    EXPECT_EQ(torn, 0);
    EXPECT_EQ(offThread, 0);
    std::vector<int> inOrder(kPerSender);
    for (int i = 0; i < kPerSender; ++i) inOrder[static_cast<std::size_t>(i)] = i;
    for (int s = 0; s < kSenders; ++s)
        EXPECT_EQ(arrived[static_cast<std::size_t>(s)], inOrder) << "sender " << s;
}

// Answers every transfer from a thread of its own, as a host's network threads do, with the URL as
// the body; the URL is copied on the engine thread, since a request must not be touched elsewhere.
class ThreadedHttpClient : public HttpClient {
public:
    ~ThreadedHttpClient() override {
        for (std::thread& worker : workers_) worker.join();
    }

protected:
    void start(std::uint64_t id, HttpRequest& request) override {
        workers_.emplace_back([this, id, url = request.getUrl()] {
            complete(id, HttpResponseData{true, 200, std::vector<char>(url.begin(), url.end()), {}});
        });
    }

private:
    std::vector<std::thread> workers_;
};

TEST(EngineThreadHandOff, HttpAnswersFromOtherThreadsEachReachTheirOwnRequestOnceOnTheEngineThread) {
    constexpr int kRequests = 200;
    const std::thread::id engineThread = std::this_thread::get_id();
    std::vector<std::string> bodies(kRequests);
    std::vector<int> calls(kRequests, 0);
    int offThread = 0;
    {
        ThreadedHttpClient client;
        for (int i = 0; i < kRequests; ++i) {
            RefPtr<HttpRequest> request(HttpRequest::create());
            request->setUrl("http://localhost/answer/" + std::to_string(i));
            request->setTimeout(30);
            request->setResponseCallback([&, i](HttpClient*, HttpResponse* response) {
                const std::vector<char>& body = response->getResponseData();
                bodies[static_cast<std::size_t>(i)].assign(body.begin(), body.end());
                ++calls[static_cast<std::size_t>(i)];
                if (std::this_thread::get_id() != engineThread) ++offThread;
            });
            client.send(request.get());
            // A frame between sends: answers land while others are being dispatched.
            client.dispatchResponses();
        }
        ASSERT_TRUE(client.waitForAnswers());
        client.dispatchResponses();
        EXPECT_EQ(client.pendingCount(), 0u);
        EXPECT_EQ(client.readyCount(), 0u);
    }
    AutoreleasePool::current().drain();

    EXPECT_EQ(offThread, 0);
    for (int i = 0; i < kRequests; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[static_cast<std::size_t>(i)], 1);
        EXPECT_EQ(bodies[static_cast<std::size_t>(i)], "http://localhost/answer/" + std::to_string(i));
    }
}

}  // namespace
}  // namespace engine
