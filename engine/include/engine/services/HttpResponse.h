#pragma once
// The answer to a request. succeeded means the transfer worked; the status code is separate (a 404 that
// arrived is a succeeded transfer). A transport failure has code 0 and an error text.

#include <engine/base/Ref.h>
#include <engine/services/HttpRequest.h>

#include <string>
#include <vector>

namespace engine {

struct HttpResponseData {
    bool succeeded = false;
    long responseCode = 0;
    std::vector<char> body;
    std::string error;
};

class HttpResponse : public Ref {
public:
    static HttpResponse* create(HttpRequest* request, HttpResponseData data);
    HttpResponse() = default;
    bool init(HttpRequest* request, HttpResponseData data);

    HttpRequest* getHttpRequest() const { return request_.get(); }
    bool isSucceed() const { return data_.succeeded; }
    long getResponseCode() const { return data_.responseCode; }
    const std::vector<char>& getResponseData() const { return data_.body; }
    const std::string& getErrorBuffer() const { return data_.error; }

protected:
    ~HttpResponse() override = default;

private:
    RefPtr<HttpRequest> request_;
    HttpResponseData data_;
};

}  // namespace engine
