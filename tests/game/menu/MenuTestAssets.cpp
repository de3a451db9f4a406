/*
 * Makes a uniquely named folder in the system's temporary directory and fills it with one-colour
 * PNGs or files of given contents. The folder's path doubles as the state: it stays empty when no
 * folder could be made, and then adding returns false and the destructor removes nothing. The
 * constructor that takes pictures runs the default one first, then adds each picture in the
 * default colour without checking the results.
 */
#include "MenuTestAssets.h"

#include <engine/resources/PngFile.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace quillamore::testing {

bool writeSolidPng(const std::string& path, int width, int height, std::uint32_t rgba) {
    engine::Image picture(width, height);
    if (picture.empty()) return false;
    // Red is the top byte and alpha the lowest: 0x3080c0ff gives 0x30, 0x80, 0xc0 and 0xff.
    picture.fill(engine::Color4B{static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                                 static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)});
    std::string error;
    return engine::savePngFile(picture, path, error);
}

MenuTestAssets::MenuTestAssets() {
    std::string pattern = (std::filesystem::temp_directory_path() / "menu-assets-XXXXXX").string();
    // mkdtemp rewrites the X's in pattern itself, so it needs a writable buffer; on failure it
    // returns null.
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
