// runner_art_folder FROM TO NAME SIDE [CLAIM]: makes TO an asset folder holding every file of FROM
// (linked), but for NAME: a SIDE x SIDE PNG of a colour ramp whose header claims CLAIM x CLAIM
// (default SIDE), so that a claim larger than the data makes a damaged picture.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool writeRamp(const fs::path& file, int side, int claim) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    if (!picture) return false;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            auto* p = static_cast<Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
            p[0] = static_cast<Uint8>(x * 255 / side);
            p[1] = static_cast<Uint8>(y * 255 / side);
            p[2] = 100;
            p[3] = 255;
        }
    const bool saved = IMG_SavePNG(picture, file.c_str()) == 0;
    SDL_FreeSurface(picture);
    if (!saved || claim == side) return saved;
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    in.close();
    // Signature (8), IHDR length and type (8), then width and height, big-endian; the chunk's CRC
    // follows its 13 bytes of data and is kept true, so only the claim is wrong.
    if (bytes.size() < 33) return false;
    for (int at : {16, 20})
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(claim >> (24 - 8 * i));
    const Uint32 crc = SDL_crc32(0, bytes.data() + 12, 17);
    for (int i = 0; i < 4; ++i) bytes[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: runner_art_folder FROM TO NAME SIDE [CLAIM]\n");
        return 2;
    }
    const fs::path from = argv[1], to = argv[2];
    const std::string name = argv[3];
    const int side = std::atoi(argv[4]);
    const int claim = argc == 6 ? std::atoi(argv[5]) : side;
    std::error_code error;
    fs::create_directories(to, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error))
        if (entry.path().filename() != name)
            fs::create_symlink(fs::absolute(entry.path()), to / entry.path().filename(), error);
    if (error || side <= 0 || claim <= 0 || !writeRamp(to / name, side, claim)) {
        std::fprintf(stderr, "runner_art_folder: cannot make %s in %s\n", name.c_str(), to.c_str());
        return 1;
    }
    return 0;
}
