/*
 * Runs a small HTTP server on one background thread that takes connections one at a time: accept,
 * read a whole request, record it, ask the handler for raw response bytes, send them, close. The
 * test's thread reads the recorded requests and counters under a mutex. The destructor wakes the
 * thread through a pipe and joins it before closing any descriptor.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>
#include <cstdlib>
#include <cstring>

namespace services_test {
namespace {

// Asks for port 0, so the kernel picks a free one, and getsockname then reads back which. The
// socket is bound but not yet listening; the caller owns the descriptor.
int bindLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

// False when the peer went away first.
bool writeAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may accept only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return; otherwise SIGPIPE could end the whole test process.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = bindLoopback(port_);
    // From here on the kernel queues connections, so a client may connect before the thread
    // reaches accept.
    listen(listener_, 16);
    int pipeEnds[2];
    if (pipe(pipeEnds) == 0) {
        wakeRead_ = pipeEnds[0];
        wakeWrite_ = pipeEnds[1];
    }
    // Started last, because serve() uses the listener and the pipe at once.
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    const char stop = 'x';
    // Makes the wake pipe readable, which ends the thread's unlimited poll.
    [[maybe_unused]] ssize_t ignored = write(wakeWrite_, &stop, 1);
    thread_.join();
    // held_ is filled by the server thread without the lock, so it may be read only after the
    // join.
    for (int fd : held_) close(fd);
    close(listener_);
    close(wakeRead_);
    close(wakeWrite_);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Returns a copy made under the lock, so the caller can examine it while further requests arrive.
std::vector<ReceivedRequest> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t LoopbackServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

// Counts failed sends. An answer that fits in the kernel's send buffer counts as sent even if the
// client never reads it.
std::size_t LoopbackServer::answersCutShort() const {
    std::lock_guard lock(mutex_);
    return cutShort_;
}

std::string LoopbackServer::response(int code, const std::string& reason, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(code) + " " + reason +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

bool LoopbackServer::readRequest(int connection, ReceivedRequest& request) {
    std::string data;
    char buffer[4096];
    std::size_t headerEnd = std::string::npos;
    std::size_t contentLength = 0;
    for (;;) {
        // The 4 is the blank line's "\r\n\r\n". With headers ending at offset 50 and a
        // Content-Length of 5, reading stops once 59 bytes are in.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
        pollfd ready{connection, POLLIN, 0};
        // The 5 seconds apply to each wait for data, not to the request as a whole.
        if (poll(&ready, 1, 5000) <= 0) return false;
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        data.append(buffer, static_cast<std::size_t>(n));
        // Searches everything received so far, so a separator split across two reads is still
        // found. The headers are parsed once, when it first appears.
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            std::size_t lineStart = data.find("\r\n") + 2;
            const std::string requestLine = data.substr(0, lineStart - 2);
            const std::size_t space = requestLine.find(' ');
            request.method = requestLine.substr(0, space);
            // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so 6 - 3 - 1 = 2 characters are
            // taken from offset 4: "/a".
            request.path = requestLine.substr(space + 1, requestLine.rfind(' ') - space - 1);
            while (lineStart < headerEnd) {
                const std::size_t lineEnd = data.find("\r\n", lineStart);
                const std::string header = data.substr(lineStart, lineEnd - lineStart);
                if (strncasecmp(header.c_str(), "Content-Length:", 15) == 0) {
                    contentLength = std::strtoul(header.c_str() + 15, nullptr, 10);
                }
                request.headers.push_back(header);
                lineStart = lineEnd + 2;
            }
        }
    }
    // Without a Content-Length the body is empty; bytes beyond the stated length are dropped.
    request.body = data.substr(headerEnd + 4, contentLength);
    return true;
}

void LoopbackServer::serve() {
    for (;;) {
        pollfd watched[2] = {{listener_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (poll(watched, 2, -1) < 0) continue;
        // Checked before the listener, so a stop request wins over waiting connections.
        if (watched[1].revents) return;
        if (!(watched[0].revents & POLLIN)) continue;
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        ReceivedRequest request;
        if (!readRequest(connection, request)) {
            close(connection);
            continue;
        }
        {
            // Recorded before the handler runs, so a client that has its answer will find its
            // request counted. The lock is released first, which lets a handler call requests()
            // without deadlock.
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        const std::string answer = handler_(request);
        if (answer.empty()) {
            held_.push_back(connection);
            continue;
        }
        if (!writeAll(connection, answer)) {
            std::lock_guard lock(mutex_);
            ++cutShort_;
        }
        shutdown(connection, SHUT_WR);
        close(connection);
    }
}

// With the socket closed again, a connection attempt to this port is refused, provided nothing
// else takes it meanwhile.
int closedLoopbackPort() {
    int port = 0;
    close(bindLoopback(port));
    return port;
}

}  // namespace services_test
