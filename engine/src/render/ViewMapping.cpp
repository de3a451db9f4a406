/*
 * Takes scale, offset and frame height from the Director, or counts points as pixels without a
 * Director or view.
 */
#include <engine/base/Director.h>
#include <engine/render/ViewMapping.h>

namespace engine {

ViewMapping ViewMapping::fromDirector(const Director* director, float heightPx) {
    if (!director || !director->hasView()) return pointsAsPixels(heightPx);
    return {director->getViewScale(), director->getViewOffset(), director->getFrameSize().height};
}

}  // namespace engine
