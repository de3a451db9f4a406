/*
 * Writes HTTP answers out for tracing: status and transfer errors go to the engine log, bodies to
 * standard output. The functions keep no state and can be called separately.
 */
#include "app/HttpAnswerLog.h"

#include <engine/services/HttpRequest.h>
#include <engine/services/HttpResponse.h>
#include <engine/services/Log.h>

#include <cstdio>
#include <string>

namespace quillamore {

int logAnswerStatus(const engine::HttpResponse& response) {
    const engine::HttpRequest* request = response.getHttpRequest();
    // An answer without a request is treated like one with an empty tag: the "completed" line is
    // left out and the status line ends after "tag = ".
    const std::string tag = request ? request->getTag() : std::string();
    if (!tag.empty()) engine::log("%s completed", tag.c_str());
    const int code = static_cast<int>(response.getResponseCode());
    const std::string statusLine = "HTTP Status Code: " + std::to_string(code) + ", tag = " + tag;
    engine::log("response code: %d", code);
    engine::log("response code: %s", statusLine.c_str());
    return code;
}

void logTransferFailure(const engine::HttpResponse& response) {
    engine::log("response failed");
    engine::log("error buffer: %s", response.getErrorBuffer().c_str());
}

void dumpAnswerBody(const engine::HttpResponse& response) {
    const std::vector<char>& body = response.getResponseData();
    std::fputs("Http Test, dump data: ", stdout);
    // Written by length rather than as a C string, so zero bytes in the body do not cut the dump
    // short.
    if (!body.empty()) std::fwrite(body.data(), 1, body.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace quillamore
