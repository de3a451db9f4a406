/*
 * Links the existing watchers in a list, each adding and removing itself in its constructor and
 * destructor, and tells them when a texture is destroyed.
 */
#include <engine/resources/TextureWatcher.h>

namespace engine {
namespace {

// Set at compile time, so watchers that are static objects can join during start-up.
constinit TextureWatcher* first = nullptr;

}  // namespace

TextureWatcher::TextureWatcher() : next_(first) {
    if (next_) next_->previous_ = this;
    first = this;
}

TextureWatcher::~TextureWatcher() {
    if (previous_)
        previous_->next_ = next_;
    else
        first = next_;
    if (next_) next_->previous_ = previous_;
}

void TextureWatcher::announceGone(const Texture2D& texture) {
    // next_ is read after the call, so textureGone must not destroy its own watcher.
    for (TextureWatcher* watcher = first; watcher; watcher = watcher->next_) watcher->textureGone(texture);
}

}  // namespace engine
