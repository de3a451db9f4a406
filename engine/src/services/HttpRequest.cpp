/*
 * Keeps the receiver of a request's answer and fills in the response. The receiver is either a
 * target with a member function or a callable, since setting one form clears the other.
 * runResponseCallback uses it up, so a request sent again needs its call-back set again.
 */
#include <engine/services/HttpRequest.h>
#include <engine/services/HttpResponse.h>

#include <utility>

namespace engine {

const char* httpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Delete:
            return "DELETE";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "GET";
}

HttpRequest* HttpRequest::create() {
    return createAutoreleased<HttpRequest>();
}

void HttpRequest::setResponseCallback(Ref* target, SEL_HttpResponse selector) {
    target_.reset(target);
    selector_ = selector;
    callback_ = nullptr;
}

void HttpRequest::setResponseCallback(Callback callback) {
    target_.reset();
    selector_ = nullptr;
    callback_ = std::move(callback);
}

void HttpRequest::runResponseCallback(HttpClient* client, HttpResponse* response) {
    // Moved out first: the call-back may send this request again with a new call-back.
    RefPtr<Ref> target = std::move(target_);
    const SEL_HttpResponse selector = std::exchange(selector_, nullptr);
    Callback callback = std::exchange(callback_, nullptr);
    // With no receiver set, the answer is dropped without notice.
    if (target && selector) {
        (target.get()->*selector)(client, response);
    } else if (callback) {
        callback(client, response);
    }
}

HttpResponse* HttpResponse::create(HttpRequest* request, HttpResponseData data) {
    return createAutoreleased<HttpResponse>(request, std::move(data));
}

bool HttpResponse::init(HttpRequest* request, HttpResponseData data) {
    // The response refers back to its request, so a call-back can tell which one was answered.
    request_.reset(request);
    data_ = std::move(data);
    return true;
}

}  // namespace engine
