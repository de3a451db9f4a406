#pragma once
// A shared library the desktop services open when first needed rather than link: what it is, for the
// one log line that says the service is off without it.

#include <dlfcn.h>

#include <type_traits>

namespace engine {

struct LazyLibrary {
    const char* soname;     // e.g. "libcurl.so.4"
    const char* service;    // the log line's subject, e.g. "HTTP"
    const char* withoutIt;  // what happens when it is missing, e.g. "requests fail"
};

// The library's handle, kept for the rest of the process; null, with one log line, when it cannot
// be loaded.
void* openLazyLibrary(const LazyLibrary& library);

// Logs the missing function.
void reportMissingFunction(const LazyLibrary& library, const char* function);

// Fills slot with the function called name; false, with one log line, when the library lacks it.
template <typename Pointer>
bool lookUpFunction(void* handle, const LazyLibrary& library, const char* name, Pointer& slot) {
    slot = reinterpret_cast<Pointer>(::dlsym(handle, name));
    if (!slot) reportMissingFunction(library, name);
    return slot != nullptr;
}

// The library's functions, loaded by load on the first call; null when it or one of them is
// missing. Trivially destructible, so still usable by services torn down at exit after it.
template <class Library, bool (*load)(Library&)>
const Library* loadedOnce() {
    static_assert(std::is_trivially_destructible_v<Library>);
    static Library library;
    static const bool loaded = load(library);
    return loaded ? &library : nullptr;
}

}  // namespace engine
