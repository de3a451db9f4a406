/*
 * Tests the HTTP clients: CurlHttpClient against a server on the loopback address, and
 * RecordingHttpClient, which takes its answers from a function. A request goes out with send(),
 * its answer waits in the client, and dispatchResponses() runs the completion on the calling
 * thread. The completion made by makeRequest copies the response into an Answer, which the test
 * then compares. Since nothing completes without a dispatch, tests either loop in dispatchUntil or
 * use waitFor to watch a state without dispatching. Clients are destroyed before the autorelease
 * pool is drained where a test checks or cleans up what they held.
 */
#include "LoopbackServer.h"

#include <engine/base/AutoreleasePool.h>
#include <engine/services/CurlHttpClient.h>
#include <engine/services/EventRecorder.h>
#include <engine/services/Log.h>
#include <engine/services/RecordingHttpClient.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

using namespace std::chrono_literals;
using engine::CurlHttpClient;
using engine::HttpClient;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::RefPtr;
using services_test::LoopbackServer;
using services_test::ReceivedRequest;

namespace {

// What a completion saw, copied out of the response while it was alive.
struct Answer {
    bool succeeded = false;
    // The clients report 0 for a failed transfer, so -1 can only mean that no completion has
    // filled this in.
    long code = -1;
    std::string body;
    std::string error;
    std::string tag;
    // The thread the completion ran on, compared with the test's own thread to prove that
    // callbacks stay on the caller's side.
    std::thread::id thread;
};

// A reference-counted target for the member-function form of the callback. Its count shows who is
// holding it: 1 for the creator, 2 while a request holds it as well.
class Screen : public engine::Ref {
public:
    void onHttpRequestCompleted(HttpClient*, HttpResponse* response) {
        ++calls;
        // Sampled inside the callback, because the request may let go of its target as soon as the
        // callback has returned.
        referenceCountDuringCall = referenceCount();
        code = response->getResponseCode();
    }
    int calls = 0;
    unsigned referenceCountDuringCall = 0;
    long code = -1;
};

// The callback keeps a reference to answer, so that variable has to stay in place until the
// request has completed or its client is gone. Tests reset it before each send, and has_value()
// then means that this request's completion ran.
RefPtr<HttpRequest> makeRequest(const std::string& url, std::optional<Answer>& answer,
                                HttpMethod method = HttpMethod::Get) {
    RefPtr<HttpRequest> request(HttpRequest::create());
    request->setMethod(method);
    request->setUrl(url);
    // The tag is the same whatever the method is; it is there to check that the completion gets
    // its own request back.
    request->setTag("POST test1");
    request->setResponseCallback([&answer](HttpClient*, HttpResponse* response) {
        const auto& data = response->getResponseData();
        answer = Answer{response->isSucceed(),
                        response->getResponseCode(),
                        std::string(data.begin(), data.end()),
                        response->getErrorBuffer(),
                        response->getHttpRequest()->getTag(),
                        std::this_thread::get_id()};
    });
    return request;
}

// Runs frames (dispatches) until done() holds or the limit passes.
bool dispatchUntil(HttpClient& client, const std::function<bool()>& done,
                   std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        // Dispatching comes before the check, so answers that are already in count in the same
        // pass, and done() may test what a completion has just written.
        client.dispatchResponses();
        if (done()) return true;
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

// Unlike dispatchUntil this never dispatches, so it can watch the client or the server while
// completions stay unrun. The condition is tested before the deadline, so one that already holds
// succeeds whatever the limit.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// Turns a request into the raw bytes the server sends back, chosen by path. An empty string makes
// the server hold the request open without answering.
std::string routes(const ReceivedRequest& request) {
    if (request.path == "/ok") return LoopbackServer::response(200, "OK", "hello quillamore");
    // Repeats what arrived, so a test can read the method and body from the answer: a POST of
    // "report" gives "POST:report", a GET without a body gives "GET:".
    if (request.path == "/echo")
        return LoopbackServer::response(200, "OK", request.method + ":" + request.body);
    if (request.path == "/silent") return {};
    // Redirects: to a page of the same host, to a page of the host in the query, to a file.
    auto redirect = [](int code, const std::string& to) {
        // The Location value goes in as given, without checks, because some tests need targets
        // that the client has to turn down.
        return "HTTP/1.1 " + std::to_string(code) + " Moved\r\nLocation: " + to +
               "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    };
    if (request.path == "/hop") return redirect(302, "/ok");
    if (request.path == "/see-other") return redirect(303, "/echo");
    if (request.path == "/keep-method") return redirect(307, "/echo");
    if (request.path == "/loop") return redirect(302, "/loop");
    if (request.path == "/to-file") return redirect(302, "file:///etc/hostname");
    // "/away?" is six characters long, so substr(6) leaves the full target address.
    if (request.path.starts_with("/away?")) return redirect(302, request.path.substr(6));
    // Promises 100 bytes but sends the 7 of "partial" before the connection closes.
    if (request.path == "/cut")
        return "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\npartial";
    // A body of the size in the query, in bytes.
    if (request.path.starts_with("/bytes?"))
        return LoopbackServer::response(200, "OK", std::string(std::stoul(request.path.substr(7)), 'x'));
    // The first of these two has no status line at all; the second names HTTP but has letters
    // where the code belongs.
    if (request.path == "/not-http") return "GARBAGE\r\n\r\nhello";
    if (request.path == "/bad-status") return "HTTP/1.1 abc OK\r\nContent-Length: 0\r\n\r\n";
    // Every other path lands here, which is how "/nowhere" and "/missing" produce a 404.
    return LoopbackServer::response(404, "Not Found", "no such page");
}

class CurlHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { engine::setLogToStandardError(false); }
    void TearDown() override {
        // The client goes first because it holds requests and may have transfers open. Draining
        // afterwards drops the pool's references, so nothing a test created lives on into the next
        // one.
        client.reset();
        engine::AutoreleasePool::current().drain();
        engine::setLogToStandardError(true);
    }

    // The server is declared before the client, so it is listening before the client exists and is
    // still there when TearDown destroys the client.
    LoopbackServer server{routes};
    std::unique_ptr<CurlHttpClient> client = std::make_unique<CurlHttpClient>();
    std::optional<Answer> answer;
};

}  // namespace

TEST_F(CurlHttpClientTest, AnswersArriveWithCodeAndBodyAndTransportStatusKeptApart) {
    struct Case {
        std::string url;
        bool succeeded;
        long code;
        std::string body;
    };
    const Case cases[] = {
        {server.url("/ok"), true, 200, "hello quillamore"},
        // A 404 that arrived is a working transfer: the code carries the bad news.
        {server.url("/nowhere"), true, 404, "no such page"},
        {"http://127.0.0.1:" + std::to_string(services_test::closedLoopbackPort()) + "/ok", false, 0, ""},
        // The status line arrived but the body broke off: a failure, not a 200.
        {server.url("/cut"), false, 0, "partial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        answer.reset();
        // A new request for each case, and the next one starts only after this answer is in, so
        // the shared answer variable never mixes two of them.
        RefPtr<HttpRequest> request = makeRequest(c.url, answer);
        client->send(request.get());
        ASSERT_TRUE(dispatchUntil(*client, [&] { return answer.has_value(); }));
        EXPECT_EQ(answer->succeeded, c.succeeded);
        EXPECT_EQ(answer->code, c.code);
        EXPECT_EQ(answer->body, c.body);
        EXPECT_EQ(answer->tag, "POST test1");
        // The error text is empty exactly when the transfer succeeded. The 404 case therefore has
        // no error text, although its code is not a success.
        EXPECT_EQ(answer->error.empty(), c.succeeded) << answer->error;
    }
}

// A setting naming a file:// address must not read a local file and hand it to the game.
TEST_F(CurlHttpClientTest, OnlyHttpAndHttpsAddressesAreSentAndTheRestRefusedWithOneLogLine) {
    std::vector<std::string> logged;
    engine::LogSinkHandle sink([&logged](const std::string& line) { logged.push_back(line); });
    const struct {
        std::string url;
        bool refused;
    } cases[] = {{"file:///etc/hostname", true}, {"FILE:///etc/hostname", true},
                 {"ftp://127.0.0.1/x", true},    {"dict://127.0.0.1/x", true},
                 {"/collect?v=1", true},         {"HTTP://" + server.url("/ok").substr(7), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        answer.reset();
        logged.clear();
        RefPtr<HttpRequest> request = makeRequest(c.url, answer);
        client->send(request.get());
        // A refusal also reaches the completion, so callers handle it like any other failed
        // transfer.
        ASSERT_TRUE(dispatchUntil(*client, [&] { return answer.has_value(); }));
        EXPECT_EQ(answer->succeeded, !c.refused);
        EXPECT_TRUE(answer->body.empty() == c.refused);
        if (c.refused) {
            EXPECT_EQ(answer->error, "only http and https addresses are allowed");
            ASSERT_EQ(logged.size(), 1u);
            EXPECT_EQ(logged[0],
                      "HttpClient: refused \"" + c.url + "\": only http and https addresses are allowed");
        }
    }
}

// Redirects on the same host are followed (a 303 goes on as a GET, a 307 keeps the POST and its body);
// one to another host, to another scheme or past five hops is the answer itself.
TEST_F(CurlHttpClientTest, RedirectsAreFollowedOnlyWithinTheSameHost) {
    // A second server on its own port, used as a forbidden target. Its request count must still be
    // 0 at the end, which shows that the redirect was not even tried.
    LoopbackServer elsewhere(routes);
    const struct {
        std::string path;
        HttpMethod method;
        long code;
        std::string body;
        // Counts the first request and each hop followed: "/hop" makes 2, and "/loop" makes 1 + 5
        // = 6 before the client gives up.
        std::size_t requests;  // reaching this server
    } cases[] = {
        {"/hop", HttpMethod::Get, 200, "hello quillamore", 2},
        {"/see-other", HttpMethod::Post, 200, "GET:", 2},
        {"/keep-method", HttpMethod::Post, 200, "POST:report", 2},
        {"/loop", HttpMethod::Get, 302, "", 6},
        {"/to-file", HttpMethod::Get, 302, "", 1},
        // "localhost" is another host name than 127.0.0.1, whatever it resolves to.
        {"/away?http://localhost:" + std::to_string(elsewhere.port()) + "/ok", HttpMethod::Get, 302, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        answer.reset();
        // The server counts over the whole test, so each case is measured as a difference.
        const std::size_t before = server.requestCount();
        RefPtr<HttpRequest> request = makeRequest(server.url(c.path), answer, c.method);
        // The data is set for every case, GETs too. After the 303 the expected answer is "GET:",
        // so the body was dropped along with the POST.
        request->setRequestData("report", 6);
        client->send(request.get());
        ASSERT_TRUE(dispatchUntil(*client, [&] { return answer.has_value(); }));
        // A redirect that is not followed is still a completed transfer, so it succeeds with code
        // 302 and the caller decides what to do.
        EXPECT_TRUE(answer->succeeded) << answer->error;
        EXPECT_EQ(answer->code, c.code);
        EXPECT_EQ(answer->body, c.body);
        EXPECT_EQ(server.requestCount() - before, c.requests);
    }
    EXPECT_EQ(elsewhere.requestCount(), 0u);
}

TEST_F(CurlHttpClientTest, MethodsHeadersAndBodyReachTheServer) {
    const std::string body = "<soap:Envelope>&amp;</soap:Envelope>";
    struct Case {
        HttpMethod method;
        bool withBody;
    };
    // A GET given a body is still a GET.
    const Case cases[] = {{HttpMethod::Post, true},
                          {HttpMethod::Put, true},
                          {HttpMethod::Delete, true},
                          {HttpMethod::Get, false},
                          {HttpMethod::Get, true}};
    for (const auto [method, withBody] : cases) {
        SCOPED_TRACE(engine::httpMethodName(method));
        answer.reset();
        RefPtr<HttpRequest> request = makeRequest(server.url("/echo"), answer, method);
        request->setHeaders({"Content-Type: text/xml"});
        // The size is passed along with the pointer, so the body's length does not depend on a
        // terminating zero.
        if (withBody) request->setRequestData(body.data(), body.size());
        client->send(request.get());
        ASSERT_TRUE(dispatchUntil(*client, [&] { return answer.has_value(); }));
        const std::string sentBody = withBody ? body : "";
        EXPECT_EQ(answer->body, std::string(engine::httpMethodName(method)) + ":" + sentBody);
        // Nothing goes out but the request's own header and what frames the request: no Accept, no
        // Expect (large SOAP bodies must not wait for a 100-continue round trip).
        std::vector<std::string> names;
        // The newest entry belongs to this case, because the previous request was answered before
        // this one was sent.
        const ReceivedRequest received = server.requests().back();
        for (const std::string& header : received.headers)
            names.push_back(header == "Content-Type: text/xml" ? header : header.substr(0, header.find(':')));
        // Sorting makes the comparison independent of the order the headers were sent in. The
        // expected lists are written in sorted order for the same reason.
        std::sort(names.begin(), names.end());
        const std::vector<std::string> expected =
            withBody ? std::vector<std::string>{"Content-Length", "Content-Type: text/xml", "Host"}
                     : std::vector<std::string>{"Content-Type: text/xml", "Host"};
        EXPECT_EQ(names, expected);
    }
}

// A request without headers of its own gets none of curl's defaults either: a GET only names its
// host, a POST adds its length (and no guessed form content type).
TEST_F(CurlHttpClientTest, ARequestWithoutHeadersSendsOnlyWhatFramesIt) {
    const struct {
        HttpMethod method;
        std::vector<std::string> names;
    } cases[] = {{HttpMethod::Get, {"Host"}}, {HttpMethod::Post, {"Content-Length", "Host"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::httpMethodName(c.method));
        answer.reset();
        RefPtr<HttpRequest> request = makeRequest(server.url("/echo"), answer, c.method);
        // Only the POST gets a body, and that is where its Content-Length comes from.
        if (c.method == HttpMethod::Post) request->setRequestData("report", 6);
        client->send(request.get());
        ASSERT_TRUE(dispatchUntil(*client, [&] { return answer.has_value(); }));
        std::vector<std::string> names;
        const ReceivedRequest received = server.requests().back();
        for (const std::string& header : received.headers)
            names.push_back(header.substr(0, header.find(':')));
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.names);
    }
}

// Whatever client hands an answer in, a body past 1 MiB (1048576 bytes) is a failed transfer with
// code 0, and nothing of it is kept.
TEST(HttpAnswerLimitTest, ABodyPastOneMebibyteIsAFailedTransferForEveryClient) {
    LoopbackServer server(routes);
    engine::setLogToStandardError(false);
    const struct {
        // The sizes sit right at the limit: 1048576 bytes are still accepted and one more is not.
        // The third is well past it.
        std::size_t bytes;
        bool succeeded;
    } cases[] = {{1048576, true}, {1048577, false}, {3 * 1048576, false}};
    // The same cases run against both clients, so a test that uses the recording one sees the same
    // limit as the real network.
    for (const bool overNetwork : {true, false}) {
        std::unique_ptr<HttpClient> client;
        if (overNetwork) {
            client = std::make_unique<CurlHttpClient>();
        } else {
            auto recording = std::make_unique<engine::RecordingHttpClient>();
            recording->setResponder([](const HttpRequest& sent) {
                // Takes the number after the question mark, so "/bytes?1048577" asks for 1048577
                // characters. The recording client uses the address only for this and does not
                // contact the server.
                const std::size_t bytes = std::stoul(sent.getUrl().substr(sent.getUrl().find('?') + 1));
                // The responder claims success with code 200 whatever the size. For the two larger
                // bodies the client has to override that claim.
                return engine::HttpResponseData{true, 200, std::vector<char>(bytes, 'x'), {}};
            });
            // The responder is set before the move, while the pointer still has the recording
            // client's own type.
            client = std::move(recording);
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.bytes) + (overNetwork ? " over the network" : " recorded"));
            std::optional<Answer> answer;
            RefPtr<HttpRequest> request =
                makeRequest(server.url("/bytes?" + std::to_string(c.bytes)), answer);
            client->send(request.get());
            ASSERT_TRUE(dispatchUntil(*client, [&] { return answer.has_value(); }));
            EXPECT_EQ(answer->succeeded, c.succeeded);
            EXPECT_EQ(answer->code, c.succeeded ? 200 : 0);
            EXPECT_EQ(answer->body.size(), c.succeeded ? c.bytes : 0u);
            if (!c.succeeded) {
                EXPECT_NE(answer->error.find("larger than 1 MiB"), std::string::npos) << answer->error;
            }
        }
    }
    // Without the fixture there is no TearDown, so the test drains the pool and turns logging back
    // on itself.
    engine::AutoreleasePool::current().drain();
    engine::setLogToStandardError(true);
}

// The curl client stops receiving once the body passes the limit instead of taking the rest: the
// server is left holding most of a 64 MiB answer.
TEST_F(CurlHttpClientTest, AHugeAnswerIsCutOffOnceItPassesTheLimit) {
    // 64u << 20 is 67108864 bytes, 64 times the limit, so a client that read everything would
    // leave the server with nothing unsent.
    RefPtr<HttpRequest> request = makeRequest(server.url("/bytes?" + std::to_string(64u << 20)), answer);
    client->send(request.get());
    ASSERT_TRUE(dispatchUntil(*client, [&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->succeeded);
    EXPECT_TRUE(answer->body.empty());
    // The client may report its failure before the server notices the closed connection, hence the
    // wait instead of a direct check.
    EXPECT_TRUE(waitFor([&] { return server.answersCutShort() == 1; }));
}

// An answer that is not HTTP says so, rather than blaming the address's protocol.
TEST_F(CurlHttpClientTest, AMalformedStatusLineIsReportedAsSuch) {
    for (const char* path : {"/not-http", "/bad-status"}) {
        SCOPED_TRACE(path);
        answer.reset();
        RefPtr<HttpRequest> request = makeRequest(server.url(path), answer);
        client->send(request.get());
        ASSERT_TRUE(dispatchUntil(*client, [&] { return answer.has_value(); }));
        EXPECT_FALSE(answer->succeeded);
        // The code stays 0 even though bytes did arrive, because no usable status could be read
        // from them.
        EXPECT_EQ(answer->code, 0);
        EXPECT_EQ(answer->error.find("Unsupported protocol"), std::string::npos) << answer->error;
        EXPECT_NE(answer->error.find("not well-formed HTTP"), std::string::npos) << answer->error;
    }
}

TEST_F(CurlHttpClientTest, PastItsTimeOutARequestCompletesAsFailed) {
    RefPtr<HttpRequest> request = makeRequest(server.url("/silent"), answer);
    // The time-out is in seconds and far below dispatchUntil's ten, so the request's own limit is
    // what ends the wait.
    request->setTimeout(0.3);
    client->send(request.get());
    ASSERT_TRUE(dispatchUntil(*client, [&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->succeeded);
    EXPECT_EQ(answer->code, 0);
    EXPECT_FALSE(answer->error.empty());
}

TEST_F(CurlHttpClientTest, CompletionRunsOnlyInsideDispatchOnTheCallingThread) {
    RefPtr<HttpRequest> request = makeRequest(server.url("/ok"), answer);
    client->send(request.get());
    // readyCount() rises when an answer has arrived, and waitFor does not dispatch, so the
    // completion is still outstanding after this line.
    ASSERT_TRUE(waitFor([&] { return client->readyCount() == 1; }));
    // The answer is in, but nothing runs until the frame asks for it.
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(answer.has_value());
    // A request stays pending until its completion has run, so one whose answer is ready counts in
    // both numbers.
    EXPECT_EQ(client->pendingCount(), 1u);

    client->dispatchResponses();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->thread, std::this_thread::get_id());
    EXPECT_EQ(client->pendingCount(), 0u);
    EXPECT_EQ(client->readyCount(), 0u);

    // Exactly once.
    answer.reset();
    client->dispatchResponses();
    EXPECT_FALSE(answer.has_value());
}

TEST_F(CurlHttpClientTest, SendReturnsAtOnceEvenWhenTheServerNeverAnswers) {
    RefPtr<HttpRequest> request = makeRequest(server.url("/silent"), answer);
    // The server holds the request open for good: had send() or dispatchResponses() waited for the
    // answer, the test would never get past them.
    client->send(request.get());
    // Waiting until the server has the request makes sure that the dispatch below meets a transfer
    // in progress and not one yet to start.
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    client->dispatchResponses();
    EXPECT_FALSE(answer.has_value());
}

TEST_F(CurlHttpClientTest, DestroyingTheClientAbortsTransfersPromptlyAndLetsGoOfTargets) {
    auto* screen = new Screen();
    RefPtr<HttpRequest> request(HttpRequest::create());
    request->setUrl(server.url("/silent"));
    // Far longer than the test program may run: only aborting the transfer lets the client go.
    request->setTimeout(3600);
    // From here the request holds the screen. That second reference keeps the target alive until
    // the completion runs or the request is destroyed.
    request->setResponseCallback(screen, httpresponse_selector(Screen::onHttpRequestCompleted));
    client->send(request.get());
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    EXPECT_EQ(screen->referenceCount(), 2u);

    // Destroying the client drops the request without running its completion, so the screen must
    // not be called.
    client.reset();
    EXPECT_EQ(screen->calls, 0);
    // The request has two holders left, this pointer and the autorelease pool. Once both let go it
    // is destroyed and gives up its reference to the screen, which brings the count from 2 to 1.
    request.reset();
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(screen->referenceCount(), 1u);
    // Gives back the creator's own reference, the last one, which destroys the screen.
    screen->release();
}

TEST_F(CurlHttpClientTest, ManyRequestsInFlightAllCompleteOnce) {
    constexpr int kRequests = 12;
    // Sized once and never grown: each completion keeps a reference to its own element, and a
    // reallocation would leave those references dangling.
    std::vector<std::optional<Answer>> answers(kRequests);
    std::vector<RefPtr<HttpRequest>> requests;
    for (int i = 0; i < kRequests; ++i) {
        // Requests 0, 3, 6 and 9 get a 404 and the other eight a 200, so an answer delivered to
        // the wrong request would most likely show as a wrong code.
        requests.push_back(makeRequest(server.url(i % 3 == 0 ? "/missing" : "/ok"), answers[i]));
        client->send(requests.back().get());
    }
    // The pending count reaches 0 only after the last completion has run, so every element can be
    // read from here on.
    ASSERT_TRUE(dispatchUntil(*client, [&] { return client->pendingCount() == 0; }));
    for (int i = 0; i < kRequests; ++i) {
        ASSERT_TRUE(answers[i].has_value()) << i;
        EXPECT_EQ(answers[i]->code, i % 3 == 0 ? 404 : 200) << i;
    }
}

// A clock that only moves in frames waits for the network: once the wait returns, every answer (a
// page, or a transfer ended by its own time-out) is there for the next dispatch.
TEST_F(CurlHttpClientTest, WaitingForAnswersReturnsWithEveryAnswerReady) {
    std::optional<Answer> late;
    RefPtr<HttpRequest> page = makeRequest(server.url("/ok"), answer);
    RefPtr<HttpRequest> silent = makeRequest(server.url("/silent"), late);
    silent->setTimeout(0.3);
    client->send(page.get());
    client->send(silent.get());
    EXPECT_TRUE(client->waitForAnswers());
    // Both answers are ready but neither completion has run. The time-out counts as an answer
    // here, just like the page.
    EXPECT_EQ(client->readyCount(), 2u);
    client->dispatchResponses();
    ASSERT_TRUE(answer && late);
    EXPECT_EQ(answer->code, 200);
    EXPECT_FALSE(late->succeeded);
    EXPECT_TRUE(client->waitForAnswers());  // nothing in flight: at once
}

// A transfer that never ends (a client that never answers) is waited for only until its time-out.
TEST(HttpWaitTest, AnUnansweredRequestIsWaitedForUntilItsTimeOutOnly) {
    // Accepts a request and does nothing with it, so nothing ever becomes ready and only the
    // time-out can end the wait.
    struct Unanswering : HttpClient {
        void start(std::uint64_t, HttpRequest&) override {}
    };
    {
        Unanswering client;
        // create() hands the object to the autorelease pool, so a plain pointer is enough here.
        // The drain comes after the client's scope has ended.
        HttpRequest* request = HttpRequest::create();
        request->setUrl("http://example.invalid/");
        request->setTimeout(0.01);
        client.send(request);
        // False means that the wait gave up. The request is not completed by this and stays
        // pending.
        EXPECT_FALSE(client.waitForAnswers());
        EXPECT_EQ(client.pendingCount(), 1u);
    }
    engine::AutoreleasePool::current().drain();
}

TEST(HttpRequestTest, TheRequestHoldsItsTargetUntilTheCompletionHasRun) {
    engine::RecordingHttpClient client;
    auto* screen = new Screen();
    {
        // The inner scope ends this reference and the drain below ends the pool's, which leaves
        // the client as the only holder of the request.
        RefPtr<HttpRequest> request(HttpRequest::create());
        request->setUrl("http://example.invalid/collect");
        request->setResponseCallback(screen, httpresponse_selector(Screen::onHttpRequestCompleted));
        client.send(request.get());
    }
    engine::AutoreleasePool::current().drain();
    // Only the request (kept by the client) holds the screen besides its creator.
    EXPECT_EQ(screen->referenceCount(), 2u);
    client.dispatchResponses();
    EXPECT_EQ(screen->calls, 1);
    // The count is still 2 during the call, so the target cannot disappear while its own member
    // function runs. Afterwards the client drops the request and the count falls to 1.
    EXPECT_EQ(screen->referenceCountDuringCall, 2u);
    EXPECT_EQ(screen->referenceCount(), 1u);
    screen->release();
}

TEST(RecordingHttpClientTest, RespondsThroughTheResponderInTheNextDispatchAndKeepsTheRequests) {
    engine::RecordingHttpClient client;
    std::optional<Answer> answer;
    RefPtr<HttpRequest> request = makeRequest("http://example.invalid/asmx", answer, HttpMethod::Post);

    // Default: no network.
    client.send(request.get());
    // Even an answer that needs no network waits for a dispatch, so code tested with this client
    // meets the same order of events as with the real one.
    EXPECT_FALSE(answer.has_value());
    client.dispatchResponses();
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->succeeded);
    EXPECT_EQ(answer->code, 0);

    client.setResponder([](const HttpRequest& sent) {
        const std::string body = "answer to " + sent.getUrl();
        // The four fields are the transport result, the status code, the body and the error text.
        return engine::HttpResponseData{true, 200, {body.begin(), body.end()}, {}};
    });
    answer.reset();
    RefPtr<HttpRequest> second = makeRequest("http://example.invalid/collect", answer);
    client.send(second.get());
    EXPECT_FALSE(answer.has_value());
    client.dispatchResponses();
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->succeeded);
    EXPECT_EQ(answer->code, 200);
    EXPECT_EQ(answer->body, "answer to http://example.invalid/collect");

    // Both requests are kept in the order they were sent, including the first, which failed.
    ASSERT_EQ(client.sentRequests().size(), 2u);
    EXPECT_EQ(client.sentRequests()[0]->getMethod(), HttpMethod::Post);
    EXPECT_EQ(client.sentRequests()[1]->getUrl(), "http://example.invalid/collect");
    engine::AutoreleasePool::current().drain();
}

TEST(RecordingHttpClientTest, ARequestSentFromACompletionWaitsForTheNextDispatch) {
    engine::RecordingHttpClient client;
    int completions = 0;
    RefPtr<HttpRequest> retry(HttpRequest::create());
    retry->setResponseCallback([&](HttpClient*, HttpResponse*) { ++completions; });
    RefPtr<HttpRequest> first(HttpRequest::create());
    first->setResponseCallback([&](HttpClient* sender, HttpResponse*) {
        ++completions;
        // Sends from inside a running dispatch. Were the new request answered in that same
        // dispatch, a completion that always sends again would never let the frame finish.
        sender->send(retry.get());
    });
    client.send(first.get());
    client.dispatchResponses();
    // The count is 1 and not 2: the retry has been accepted but its completion belongs to the next
    // dispatch.
    EXPECT_EQ(completions, 1);
    client.dispatchResponses();
    EXPECT_EQ(completions, 2);
    engine::AutoreleasePool::current().drain();
}

TEST(HttpEventsTest, BothClientsAnnounceSendAndCompletion) {
    LoopbackServer server(routes);
    engine::setLogToStandardError(false);
    const std::string url = server.url("/nowhere");
    std::vector<std::unique_ptr<HttpClient>> clients;
    clients.push_back(std::make_unique<CurlHttpClient>());
    auto recording = std::make_unique<engine::RecordingHttpClient>();
    // Gives the recording client the same 404 that the server returns for "/nowhere", so one set
    // of expected lines fits both clients.
    recording->setResponder([](const HttpRequest&) { return engine::HttpResponseData{true, 404, {}, {}}; });
    clients.push_back(std::move(recording));

    for (auto& client : clients) {
        // A new recorder for each client, so the lines of one do not turn up in the other's
        // comparison.
        engine::EventRecorder events;
        std::optional<Answer> answer;
        RefPtr<HttpRequest> request = makeRequest(url, answer, HttpMethod::Post);
        client->send(request.get());
        ASSERT_TRUE(dispatchUntil(*client, [&] { return answer.has_value(); }));
        EXPECT_EQ(events.lines("http"), std::vector<std::string>{"http\tPOST\t" + url + "\ttag=POST test1"});
        // The 404 is followed by "ok" because that last word reports the transfer and not the
        // page.
        EXPECT_EQ(events.lines("http-done"), std::vector<std::string>{"http-done\t404\tok"});
    }
    // The clients still hold what they sent, so they are destroyed before the pool is drained.
    clients.clear();
    engine::AutoreleasePool::current().drain();
    engine::setLogToStandardError(true);
}
