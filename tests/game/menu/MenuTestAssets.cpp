/*
 * Creates a uniquely named folder under the system's temporary directory, writes single-colour
 * PNGs and small files into it, and deletes it again in the destructor. An empty folder_ records
 * that the folder could not be made; the add methods then return false and the destructor touches
 * nothing.
 */
#include "MenuTestAssets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace quillamore::testing {

bool writeSolidPng(const std::string& path, int width, int height, std::uint32_t rgba) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    // rgba holds red in its top byte and alpha in its lowest, so 0x3080c0ff is red 0x30, green
    // 0x80, blue 0xc0 and fully opaque.
    const Uint32 colour = SDL_MapRGBA(surface->format, (rgba >> 24) & 0xff, (rgba >> 16) & 0xff,
                                      (rgba >> 8) & 0xff, rgba & 0xff);
    SDL_FillRect(surface, nullptr, colour);
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

MenuTestAssets::MenuTestAssets() {
    // mkdtemp overwrites the X's in place, so it needs this writable copy.
    std::string pattern = (std::filesystem::temp_directory_path() / "menu-assets-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) folder_ = made;
}

MenuTestAssets::MenuTestAssets(const std::vector<TestPicture>& pictures) : MenuTestAssets() {
    for (const TestPicture& picture : pictures) add(picture);
}

MenuTestAssets::~MenuTestAssets() {
    if (folder_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

bool MenuTestAssets::add(const TestPicture& picture, std::uint32_t rgba) {
    if (folder_.empty()) return false;
    return writeSolidPng(folder_ + "/" + picture.file, picture.width, picture.height, rgba);
}

bool MenuTestAssets::addFile(const std::string& name, const std::string& contents) {
    if (folder_.empty()) return false;
    std::ofstream out(folder_ + "/" + name, std::ios::binary);
    out << contents;
    return static_cast<bool>(out);
}

}  // namespace quillamore::testing
