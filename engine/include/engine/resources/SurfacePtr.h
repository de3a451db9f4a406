#pragma once
// Owning handle for an SDL_Surface, so decoded pictures and rendered text free themselves.

#include <memory>

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace engine
