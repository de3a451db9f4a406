#include <engine/services/CurlHttpClient.h>
#include <engine/services/Log.h>

#include "CurlLibrary.h"

#include <strings.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Every call below runs once start() found the library loaded.
const CurlLibrary& curl() {
    return *curlLibrary();
}

long milliseconds(double seconds) {
    return seconds > 0 ? std::lround(seconds * 1000) : 0;
}

constexpr int kMaxRedirects = 5;

// The host name of an address, as curl reads it.
std::optional<std::string> hostOf(const std::string& url) {
    CURLU* parsed = curl().curl_url();
    if (!parsed) return std::nullopt;
    std::optional<std::string> host;
    char* part = nullptr;
    if (curl().curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl().curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK)
        host = part;
    curl().curl_free(part);
    curl().curl_url_cleanup(parsed);
    return host;
}

// A redirect is followed only to the same host, over http or https: a service must not send the
// request (its body, its headers) somewhere else.
bool mayFollow(const std::string& from, const char* to) {
    if (!to || !isWebUrl(to)) return false;
    const auto a = hostOf(from), b = hostOf(to);
    return a && b && strcasecmp(a->c_str(), b->c_str()) == 0;
}

// Everything one transfer needs, copied off the request on the engine thread.
struct Transfer {
    std::uint64_t id = 0;
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::string> headers;
    std::vector<char> body;
    double connectTimeout = 0;
    double timeout = 0;
    int redirectsLeft = kMaxRedirects;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::vector<char> received;
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (easy) curl().curl_easy_cleanup(easy);
        curl().curl_slist_free_all(headerList);
    }
};

// Keeps one byte past the limit, so that the client's own check refuses the answer, and stops the
// transfer there: the memory stays flat however much the server sends.
size_t appendReceived(char* data, size_t size, size_t count, void* user) {
    auto& received = static_cast<Transfer*>(user)->received;
    const std::size_t bytes = size * count;
    const std::size_t room = HttpClient::kMaxResponseBytes + 1 - received.size();
    received.insert(received.end(), data, data + std::min(bytes, room));
    return bytes < room ? bytes : 0;
}

bool hasHeader(const std::vector<std::string>& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(), [name](const std::string& header) {
        return header.size() > name.size() && header[name.size()] == ':' &&
               strncasecmp(header.c_str(), name.data(), name.size()) == 0;
    });
}

// What went wrong, in words that do not change from run to run: curl's detailed message carries
// timings for most failures, and the text reaches the trace. An answer that is not HTTP at all is
// the exception: curl's fixed text for it ("Unsupported protocol") would point at the address.
std::string failureText(CURLcode result, const char* detail) {
    if (result == CURLE_UNSUPPORTED_PROTOCOL)
        return std::string("the answer is not well-formed HTTP: ") + (*detail ? detail : "bad status line");
    return curl().curl_easy_strerror(result);
}

}  // namespace

struct CurlHttpClient::Worker {
    explicit Worker(CurlHttpClient& owner) : owner(owner), multi(curl().curl_multi_init()) {
        thread = std::thread([this] { run(); });
    }

    ~Worker() {
        stopping = true;
        curl().curl_multi_wakeup(multi);
        thread.join();
        curl().curl_multi_cleanup(multi);
    }

    void add(std::unique_ptr<Transfer> transfer) {
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(transfer));
        }
        curl().curl_multi_wakeup(multi);
    }

    static int checkStop(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        // Non-zero aborts a transfer caught inside curl when the client is going away.
        return static_cast<Worker*>(user)->stopping.load() ? 1 : 0;
    }

    bool configure(Transfer& t) {
        t.easy = curl().curl_easy_init();
        if (!t.easy) return false;
        CURL* e = t.easy;
        curl().curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
        curl().curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl().curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(t.connectTimeout));
        curl().curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, milliseconds(t.timeout));
        // Redirects are followed here, one hop at a time, so that each can be checked (mayFollow).
        curl().curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl().curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl().curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, appendReceived);
        curl().curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl().curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl().curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, checkStop);
        curl().curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);
        curl().curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl().curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);

        const bool sendsBody = t.method == HttpMethod::Post || t.method == HttpMethod::Put || !t.body.empty();
        for (const std::string& header : t.headers)
            t.headerList = curl().curl_slist_append(t.headerList, header.c_str());
        // Only the request's own headers go out, besides what HTTP needs to frame it (Host,
        // Content-Length): none of curl's defaults, and no "Expect: 100-continue" round trip before
        // large bodies.
        t.headerList = curl().curl_slist_append(t.headerList, "Expect:");
        if (!hasHeader(t.headers, "Accept")) t.headerList = curl().curl_slist_append(t.headerList, "Accept:");
        if (sendsBody && !hasHeader(t.headers, "Content-Type"))
            t.headerList = curl().curl_slist_append(t.headerList, "Content-Type:");
        curl().curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);

        if (sendsBody) {
            curl().curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
            curl().curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.empty() ? "" : t.body.data());
        } else {
            curl().curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        }
        // A body alone would turn a GET into a POST.
        if (t.method == HttpMethod::Get && sendsBody)
            curl().curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "GET");
        if (t.method == HttpMethod::Put) curl().curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
        if (t.method == HttpMethod::Delete) curl().curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE");
        return true;
    }

    void startIncoming() {
        std::vector<std::unique_ptr<Transfer>> arrived;
        {
            std::lock_guard lock(mutex);
            arrived.swap(incoming);
        }
        for (auto& transfer : arrived) begin(std::move(transfer));
    }

    void begin(std::unique_ptr<Transfer> transfer) {
        if (!configure(*transfer) || curl().curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
            owner.complete(transfer->id, HttpResponseData{false, 0, {}, "cannot start the transfer"});
            return;
        }
        active.push_back(std::move(transfer));
    }

    // The next hop of a redirect the transfer may follow, else null. The time-out stays that of the
    // whole request.
    std::unique_ptr<Transfer> nextHop(const Transfer& t) {
        long code = 0;
        char* location = nullptr;
        curl().curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
        curl().curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
        if (code < 300 || code > 399 || t.redirectsLeft == 0 || !mayFollow(t.url, location)) return nullptr;
        auto next = std::make_unique<Transfer>();
        next->id = t.id;
        next->url = location;
        next->headers = t.headers;
        next->connectTimeout = t.connectTimeout;
        next->redirectsLeft = t.redirectsLeft - 1;
        next->started = t.started;
        if (t.timeout > 0) {
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - t.started;
            next->timeout = std::max(t.timeout - spent.count(), 0.001);
        }
        // As browsers and curl do: a 303, and a POST answered by 301 or 302, continue as a GET.
        const bool becomesGet = code == 303 || ((code == 301 || code == 302) && t.method == HttpMethod::Post);
        next->method = becomesGet ? HttpMethod::Get : t.method;
        if (!becomesGet) next->body = t.body;
        return next;
    }

    void finishDone() {
        int left = 0;
        while (CURLMsg* message = curl().curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            char* privateData = nullptr;
            curl().curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
            auto* done = reinterpret_cast<Transfer*>(privateData);
            const CURLcode result = message->data.result;

            if (result == CURLE_OK) {
                if (auto next = nextHop(*done)) {
                    curl().curl_multi_remove_handle(multi, done->easy);
                    std::erase_if(active, [done](const auto& t) { return t.get() == done; });
                    begin(std::move(next));
                    continue;
                }
            }

            HttpResponseData data;
            data.succeeded = result == CURLE_OK;
            data.body = std::move(done->received);
            // A status line that arrived before the transfer broke off does not make it an answer.
            if (data.succeeded)
                curl().curl_easy_getinfo(done->easy, CURLINFO_RESPONSE_CODE, &data.responseCode);
            else
                data.error = failureText(result, done->errorText);

            curl().curl_multi_remove_handle(multi, done->easy);
            owner.complete(done->id, std::move(data));
            std::erase_if(active, [done](const auto& t) { return t.get() == done; });
        }
    }

    void run() {
        while (!stopping) {
            startIncoming();
            int running = 0;
            curl().curl_multi_perform(multi, &running);
            finishDone();
            if (stopping) break;
            // Sleeps until a socket is ready, a curl timer is due, or add()/the destructor wakes us.
            curl().curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        for (auto& transfer : active) curl().curl_multi_remove_handle(multi, transfer->easy);
        active.clear();
    }

    CurlHttpClient& owner;
    CURLM* multi;
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> incoming;  // guarded by mutex
    std::vector<std::unique_ptr<Transfer>> active;    // worker thread only
    std::thread thread;
};

// libcurl and the worker wait for the first request.
CurlHttpClient::CurlHttpClient() = default;

CurlHttpClient::~CurlHttpClient() {
    worker_.reset();
    abandonAll();
}

void CurlHttpClient::start(std::uint64_t id, HttpRequest& request) {
    if (!worker_) {
        if (!curlLibrary()) {
            complete(id, HttpResponseData{false, 0, {}, "no HTTP library"});
            return;
        }
        worker_ = std::make_unique<Worker>(*this);
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->method = request.getMethod();
    transfer->url = request.getUrl();
    transfer->headers = request.getHeaders();
    transfer->body = request.getRequestData();
    transfer->connectTimeout = request.getConnectTimeout();
    transfer->timeout = request.getTimeout();
    worker_->add(std::move(transfer));
}

}  // namespace engine
