/*
 * Frees an SDL surface when its owning SurfacePtr lets go.
 */
#include <engine/resources/SurfacePtr.h>

#include <SDL.h>

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

}  // namespace engine
