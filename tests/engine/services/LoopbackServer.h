#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 with an ephemeral port, for the HTTP client tests. Each request is
// answered by the handler with a full raw response; an empty answer holds the connection open unanswered
// until the server stops (a server that never replies).

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services_test {

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::vector<std::string> headers;  // "Name: value", as received
    std::string body;
};

class LoopbackServer {
public:
    using Handler = std::function<std::string(const ReceivedRequest&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const;
    std::vector<ReceivedRequest> requests() const;
    std::size_t requestCount() const;
    // Answers the client hung up on before it had them whole.
    std::size_t answersCutShort() const;

    static std::string response(int code, const std::string& reason, const std::string& body);

private:
    void serve();
    bool readRequest(int connection, ReceivedRequest& request);

    Handler handler_;
    int listener_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> requests_;
    std::vector<int> held_;
    std::size_t cutShort_ = 0;
    std::thread thread_;
};

// A port on 127.0.0.1 that nothing listens on (bound once, then closed).
int closedLoopbackPort();

}  // namespace services_test
