#include "MixerLibrary.h"

#include <engine/services/Log.h>

#include <dlfcn.h>

namespace engine {
namespace {

constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

bool load(MixerLibrary& library) {
    void* handle = ::dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        log("Audio: cannot load %s (%s); sound is off", kSoname, why ? why : "unknown");
        return false;
    }
    bool complete = true;
#define QUILLAMORE_MIXER_LOOKUP(name)                                                \
    library.name = reinterpret_cast<decltype(library.name)>(::dlsym(handle, #name)); \
    if (!library.name) {                                                             \
        log("Audio: %s lacks %s; sound is off", kSoname, #name);                     \
        complete = false;                                                            \
    }
    QUILLAMORE_MIXER_FUNCTIONS(QUILLAMORE_MIXER_LOOKUP)
#undef QUILLAMORE_MIXER_LOOKUP
    return complete;
}

}  // namespace

const MixerLibrary* mixerLibrary() {
    // Trivially destructible, so still usable by an engine torn down at exit after it.
    static MixerLibrary library;
    static const bool loaded = load(library);
    return loaded ? &library : nullptr;
}

}  // namespace engine
