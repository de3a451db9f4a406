#pragma once
// The texture cache, as the game frees memory.

struct AISMemoryManagement {
    static void releaseAllImageCatch();
    // Only the textures nothing but the cache holds.
    static void releaseUnusedImageCatch();
    static void releaseImageCatchForName(const char* file);
    // Logs one line per cached texture.
    static void fetchImageCatchMemory();
};
