#pragma once
// SDL_ttf, opened when the first label asks for a font rather than linked: it and what it pulls in
// (FreeType, HarfBuzz, GLib) took a tenth of the process's start, before a first frame that may
// show no text.

#include <SDL_ttf.h>

namespace engine {

// clang-format off
#define QUILLAMORE_FONT_FUNCTIONS(X) \
    X(TTF_Init) \
    X(TTF_Quit) \
    X(TTF_OpenFont) \
    X(TTF_CloseFont) \
    X(TTF_SizeUTF8) \
    X(TTF_FontLineSkip) \
    X(TTF_RenderUTF8_Blended)
// clang-format on

// The functions labels and the font cache call, by their own names.
struct FontLibrary {
#define QUILLAMORE_FONT_POINTER(name) decltype(&::name) name = nullptr;
    QUILLAMORE_FONT_FUNCTIONS(QUILLAMORE_FONT_POINTER)
#undef QUILLAMORE_FONT_POINTER
};

// Opened once, on the first call; null (with one log line) when SDL_ttf or one of its functions
// cannot be found. Stays loaded for the rest of the process.
const FontLibrary* fontLibrary();

}  // namespace engine
