#pragma once
// HTTP over libcurl: every transfer runs on one worker thread that the client owns. Destroying the
// client aborts the transfers still running and joins the worker promptly; their completions never run.

#include <engine/services/HttpClient.h>

#include <memory>

namespace engine {

class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

protected:
    void start(std::uint64_t id, HttpRequest& request) override;

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
