/*
 * Frees and reports the textures cached by the director; textures() fetches that cache anew on
 * each call, so no reference is kept here.
 */
#include "toolkit/AISMemoryManagement.h"

#include <engine/base/Director.h>
#include <engine/resources/TextureCache.h>
#include <engine/services/Log.h>

#include <sstream>
#include <string>

namespace {
engine::TextureCache& textures() {
    return engine::Director::getInstance()->textureCache();
}
}  // namespace

void AISMemoryManagement::releaseAllImageCatch() {
    textures().removeAllTextures();
}

void AISMemoryManagement::releaseUnusedImageCatch() {
    textures().removeUnusedTextures();
}

void AISMemoryManagement::releaseImageCatchForName(const char* file) {
    if (file) textures().removeTextureForKey(file);
}

// The cache describes itself in one text, split here at line breaks; an empty text logs nothing.
void AISMemoryManagement::fetchImageCatchMemory() {
    std::istringstream lines(textures().describe());
    for (std::string line; std::getline(lines, line);) engine::log("%s", line.c_str());
}
