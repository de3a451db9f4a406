/*
 * Fills the table of SDL_mixer functions on first use, and gives null unless all of them are
 * found.
 */
#include "MixerLibrary.h"

#include "LazyLibrary.h"

namespace engine {
namespace {

constexpr LazyLibrary kLibrary{"libSDL2_mixer-2.0.so.0", "Audio", "sound is off"};

bool load(MixerLibrary& library) {
    void* handle = openLazyLibrary(kLibrary);
    if (!handle) return false;
    bool complete = true;
// &= does not short-circuit, so each missing function gets its own log line.
#define QUILLAMORE_MIXER_LOOKUP(name) complete &= lookUpFunction(handle, kLibrary, #name, library.name);
    QUILLAMORE_MIXER_FUNCTIONS(QUILLAMORE_MIXER_LOOKUP)
#undef QUILLAMORE_MIXER_LOOKUP
    return complete;
}

}  // namespace

const MixerLibrary* mixerLibrary() {
    return loadedOnce<MixerLibrary, load>();
}

}  // namespace engine
