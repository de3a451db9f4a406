#pragma once
// Something kept per texture outside it (a renderer's copy of its pixels) hears when the texture
// goes, so the copy can go with it rather than when it has gone undrawn for a while. Watchers
// register for as long as they live; engine thread only.

namespace engine {

class Texture2D;

class TextureWatcher {
public:
    TextureWatcher(const TextureWatcher&) = delete;
    TextureWatcher& operator=(const TextureWatcher&) = delete;

    // Tells every watcher; called as the texture is destroyed.
    static void announceGone(const Texture2D& texture);

protected:
    TextureWatcher();
    virtual ~TextureWatcher();
    // The texture is being destroyed: its address may soon belong to another one.
    virtual void textureGone(const Texture2D& texture) = 0;

private:
    // A list through the watchers themselves: registering allocates nothing, and the list needs
    // no destruction at exit, when the last textures may still go.
    TextureWatcher* previous_ = nullptr;
    TextureWatcher* next_ = nullptr;
};

}  // namespace engine
