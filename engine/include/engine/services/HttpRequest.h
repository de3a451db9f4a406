#pragma once
// One HTTP request: what to send and whom to tell. The request holds its call-back target until the
// completion has run, so a screen waiting for an answer stays alive for it.

#include <engine/base/Ref.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

using SEL_HttpResponse = void (Ref::*)(HttpClient* client, HttpResponse* response);
#define httpresponse_selector(SEL) static_cast<::engine::SEL_HttpResponse>(&SEL)

enum class HttpMethod { Get, Post, Put, Delete };
const char* httpMethodName(HttpMethod method);

class HttpRequest : public Ref {
public:
    using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

    static HttpRequest* create();
    HttpRequest() = default;
    bool init() { return true; }

    void setMethod(HttpMethod method) { method_ = method; }
    HttpMethod getMethod() const { return method_; }
    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& getUrl() const { return url_; }
    // Each header is one "Name: value" line.
    void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return headers_; }
    void setRequestData(const char* data, std::size_t size) { body_.assign(data, data + size); }
    const std::vector<char>& getRequestData() const { return body_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& getTag() const { return tag_; }
    // Seconds; a transfer past either limit completes as failed.
    void setConnectTimeout(double seconds) { connectTimeout_ = seconds; }
    double getConnectTimeout() const { return connectTimeout_; }
    void setTimeout(double seconds) { timeout_ = seconds; }
    double getTimeout() const { return timeout_; }

    // Retains target until the completion has run (or the call-back is replaced).
    void setResponseCallback(Ref* target, SEL_HttpResponse selector);
    void setResponseCallback(Callback callback);
    Ref* getTarget() const { return target_.get(); }
    bool hasResponseCallback() const { return static_cast<bool>(target_) || static_cast<bool>(callback_); }

    // Runs the call-back once, then lets go of the target. Engine thread only.
    void runResponseCallback(HttpClient* client, HttpResponse* response);

protected:
    ~HttpRequest() override = default;

private:
    HttpMethod method_ = HttpMethod::Get;
    std::string url_;
    std::vector<std::string> headers_;
    std::vector<char> body_;
    std::string tag_;
    double connectTimeout_ = 10;
    double timeout_ = 30;
    RefPtr<Ref> target_;
    SEL_HttpResponse selector_ = nullptr;
    Callback callback_;
};

}  // namespace engine
