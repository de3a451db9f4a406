/*
 * Opens shared libraries at run time and logs what is lost without them.
 */
#include "LazyLibrary.h"

#include <engine/services/Log.h>

namespace engine {

void* openLazyLibrary(const LazyLibrary& library) {
    // RTLD_NOW makes unresolved functions fail here rather than at their first call; RTLD_LOCAL
    // keeps the names private.
    void* handle = ::dlopen(library.soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        log("%s: cannot load %s (%s); %s", library.service, library.soname, why ? why : "unknown",
            library.withoutIt);
    }
    return handle;
}

void reportMissingFunction(const LazyLibrary& library, const char* function) {
    log("%s: %s lacks %s; %s", library.service, library.soname, function, library.withoutIt);
}

}  // namespace engine
