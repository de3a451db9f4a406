#include "CurlLibrary.h"

#include <engine/services/Log.h>

#include <dlfcn.h>

namespace engine {
namespace {

constexpr const char* kSoname = "libcurl.so.4";

bool load(CurlLibrary& library) {
    void* handle = ::dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        log("HTTP: cannot load %s (%s); requests fail", kSoname, why ? why : "unknown");
        return false;
    }
    bool complete = true;
#define QUILLAMORE_CURL_LOOKUP(name)                                                 \
    library.name = reinterpret_cast<decltype(library.name)>(::dlsym(handle, #name)); \
    if (!library.name) {                                                             \
        log("HTTP: %s lacks %s; requests fail", kSoname, #name);                     \
        complete = false;                                                            \
    }
    QUILLAMORE_CURL_FUNCTIONS(QUILLAMORE_CURL_LOOKUP)
#undef QUILLAMORE_CURL_LOOKUP
    if (!complete) return false;
    library.curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
}

}  // namespace

const CurlLibrary* curlLibrary() {
    // Trivially destructible, so still usable by a client torn down at exit after it.
    static CurlLibrary library;
    static const bool loaded = load(library);
    return loaded ? &library : nullptr;
}

}  // namespace engine
