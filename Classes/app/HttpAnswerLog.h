#pragma once
// How the game's answer handlers report an answer: the request's tag and the status code in the log,
// a failed transfer's error text, and the body of a transfer that worked on the standard output.

namespace engine {
class HttpResponse;
}

namespace quillamore {

// "%s completed" with the tag (when there is one), then "response code: %d" and
// "response code: HTTP Status Code: %d, tag = %s". Returns the status code.
int logAnswerStatus(const engine::HttpResponse& response);
// "response failed", then "error buffer: %s".
void logTransferFailure(const engine::HttpResponse& response);
// "Http Test, dump data: ", the body, a line feed.
void dumpAnswerBody(const engine::HttpResponse& response);

}  // namespace quillamore
