#pragma once
// libcurl, opened when the first request goes out rather than linked: loading it and what it
// needs (TLS, name resolution, compression) took a third of the process's start, and most runs
// send nothing before their first frame, or at all.

#include <curl/curl.h>

namespace engine {

// clang-format off
#define QUILLAMORE_CURL_FUNCTIONS(X) \
    X(curl_global_init) \
    X(curl_easy_init) \
    X(curl_easy_setopt) \
    X(curl_easy_getinfo) \
    X(curl_easy_cleanup) \
    X(curl_easy_strerror) \
    X(curl_slist_append) \
    X(curl_slist_free_all) \
    X(curl_multi_init) \
    X(curl_multi_add_handle) \
    X(curl_multi_remove_handle) \
    X(curl_multi_perform) \
    X(curl_multi_poll) \
    X(curl_multi_wakeup) \
    X(curl_multi_info_read) \
    X(curl_multi_cleanup) \
    X(curl_url) \
    X(curl_url_set) \
    X(curl_url_get) \
    X(curl_url_cleanup) \
    X(curl_free)
// clang-format on

// The functions the HTTP client calls, by their own names.
struct CurlLibrary {
#define QUILLAMORE_CURL_POINTER(name) decltype(&::name) name = nullptr;
    QUILLAMORE_CURL_FUNCTIONS(QUILLAMORE_CURL_POINTER)
#undef QUILLAMORE_CURL_POINTER
};

// Opened and initialised once, on the first call; null (with one log line) when libcurl or one of
// its functions cannot be found. Stays loaded for the rest of the process.
const CurlLibrary* curlLibrary();

}  // namespace engine
