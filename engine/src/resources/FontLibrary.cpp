/*
 * Resolves the SDL_ttf functions by name into one table of pointers, shared through loadedOnce.
 */
#include "FontLibrary.h"

#include "services/LazyLibrary.h"

namespace engine {
namespace {

constexpr LazyLibrary kLibrary{"libSDL2_ttf-2.0.so.0", "Label", "text is not drawn"};

bool load(FontLibrary& library) {
    void* handle = openLazyLibrary(kLibrary);
    if (!handle) return false;
    // Accumulating with &= keeps the remaining lookups running after one has failed, where &&
    // would skip them.
    bool complete = true;
#define QUILLAMORE_FONT_LOOKUP(name) complete &= lookUpFunction(handle, kLibrary, #name, library.name);
    QUILLAMORE_FONT_FUNCTIONS(QUILLAMORE_FONT_LOOKUP)
#undef QUILLAMORE_FONT_LOOKUP
    return complete;
}

}  // namespace

const FontLibrary* fontLibrary() {
    return loadedOnce<FontLibrary, load>();
}

}  // namespace engine
