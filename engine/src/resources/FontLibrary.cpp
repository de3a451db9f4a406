#include "FontLibrary.h"

#include <engine/services/Log.h>

#include <dlfcn.h>

namespace engine {
namespace {

constexpr const char* kSoname = "libSDL2_ttf-2.0.so.0";

bool load(FontLibrary& library) {
    void* handle = ::dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        log("Label: cannot load %s (%s); text is not drawn", kSoname, why ? why : "unknown");
        return false;
    }
    bool complete = true;
#define QUILLAMORE_FONT_LOOKUP(name)                                                 \
    library.name = reinterpret_cast<decltype(library.name)>(::dlsym(handle, #name)); \
    if (!library.name) {                                                             \
        log("Label: %s lacks %s; text is not drawn", kSoname, #name);                \
        complete = false;                                                            \
    }
    QUILLAMORE_FONT_FUNCTIONS(QUILLAMORE_FONT_LOOKUP)
#undef QUILLAMORE_FONT_LOOKUP
    return complete;
}

}  // namespace

const FontLibrary* fontLibrary() {
    // Trivially destructible, so still usable by a font cache torn down at exit after it.
    static FontLibrary library;
    static const bool loaded = load(library);
    return loaded ? &library : nullptr;
}

}  // namespace engine
