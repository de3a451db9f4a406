#pragma once
// The GL renderer drawing into the host's surface: made by the first renderer initialisation, told
// by every later one that its context is new, and drawing each frame after the tick. It draws into
// whatever GL context the host has made current on the rendering thread.

namespace quillamore::jni {

// First time: makes the renderer. Later: a new surface, so a new GL context: the old GL objects are
// forgotten and made again (textures uploaded anew) as the next frames need them.
void attachSurface(int width, int height);
// The running scene into the surface; nothing before the first attachSurface.
void drawFrame();

}  // namespace quillamore::jni
