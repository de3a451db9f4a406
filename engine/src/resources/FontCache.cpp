/*
 * Turns font names into paths and keeps each opened font for reuse by path and size. The font
 * library starts at the first font needed, and purge closes everything; a later request starts it
 * again.
 */
#include "FontCache.h"
#include "FontLibrary.h"

#include <engine/resources/FileUtils.h>
#include <engine/services/Log.h>

namespace engine {

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    purge();
}

void FontCache::FontCloser::operator()(TTF_Font* font) const {
    fontLibrary()->TTF_CloseFont(font);
}

std::string FontCache::resolve(const std::string& fontName) {
    if (FileUtils::isPlainName(fontName)) {
        const FileUtils& files = FileUtils::getInstance();
        // The exact name wins over the one with the ending: "Sans" is tried before "Sans.ttf".
        for (const std::string& candidate : {fontName, fontName + ".ttf"})
            if (files.isFileExist(candidate)) return files.fullPathForFilename(candidate);
    }
    // insert tells whether the name is new, so each missing font is logged once until purge.
    if (reportedNames_.insert(fontName).second)
        log("Label: font \"%s\" not found, using the fallback font", fontName.c_str());
    return QUILLAMORE_FALLBACK_FONT;
}

TTF_Font* FontCache::font(const std::string& path, int size) {
    const auto key = std::make_pair(path, size);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    if (!started_) {
        if (!fontLibrary()) return nullptr;
        if (fontLibrary()->TTF_Init() != 0) {
            if (reportedPaths_.insert(path).second)
                log("Label: cannot start the font library: %s", TTF_GetError());
            return nullptr;
        }
        started_ = true;
    }
    TTF_Font* opened = fontLibrary()->TTF_OpenFont(path.c_str(), size);
    if (!opened) {
        // Only the message is held back on repeats; opening is tried again at every call.
        if (reportedPaths_.insert(path).second)
            log("Label: cannot open font \"%s\": %s", path.c_str(), TTF_GetError());
        return nullptr;
    }
    fonts_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(opened));
    // The cache keeps ownership, so callers must not close the font or use it after purge.
    return opened;
}

void FontCache::purge() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    fonts_.clear();
    reportedNames_.clear();
    reportedPaths_.clear();
    if (started_) fontLibrary()->TTF_Quit();
    started_ = false;
}

}  // namespace engine
