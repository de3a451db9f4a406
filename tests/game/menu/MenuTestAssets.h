#pragma once
// A temporary asset folder of solid-colour PNGs for menu tests. Without assets every picture is the
// 64 x 64 missing texture, which changes every hit box; tests that tap pictures write the pictures
// they tap at sizes like the placeholder art's.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace quillamore::testing {

struct TestPicture {
    std::string file;
    int width = 64;
    int height = 64;
};

class MenuTestAssets {
public:
    MenuTestAssets();
    explicit MenuTestAssets(const std::vector<TestPicture>& pictures);
    ~MenuTestAssets();  // removes the folder and everything in it
    MenuTestAssets(const MenuTestAssets&) = delete;
    MenuTestAssets& operator=(const MenuTestAssets&) = delete;

    // Writes (or overwrites) one picture; false when it could not be written.
    bool add(const TestPicture& picture, std::uint32_t rgba = 0x3080c0ff);
    // Copies an existing file (a particle .plist, say) into the folder under its own name.
    bool addFile(const std::string& name, const std::string& contents);

    // For Harness::Options::assetFolder.
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

// Writes a solid-colour PNG of the given size; false on failure.
bool writeSolidPng(const std::string& path, int width, int height, std::uint32_t rgba);

}  // namespace quillamore::testing
