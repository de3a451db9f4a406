/*
 * Fills a table of libcurl function pointers by name at run time, then initialises the library
 * before the table is handed out.
 */
#include "CurlLibrary.h"

#include "LazyLibrary.h"

namespace engine {
namespace {

constexpr LazyLibrary kLibrary{"libcurl.so.4", "HTTP", "requests fail"};

bool load(CurlLibrary& library) {
    void* handle = openLazyLibrary(kLibrary);
    if (!handle) return false;
    bool complete = true;
// The &= does not short-circuit, so the remaining names are still looked up after one fails.
#define QUILLAMORE_CURL_LOOKUP(name) complete &= lookUpFunction(handle, kLibrary, #name, library.name);
    QUILLAMORE_CURL_FUNCTIONS(QUILLAMORE_CURL_LOOKUP)
#undef QUILLAMORE_CURL_LOOKUP
    if (!complete) return false;
    library.curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
}

}  // namespace

const CurlLibrary* curlLibrary() {
    return loadedOnce<CurlLibrary, load>();
}

}  // namespace engine
