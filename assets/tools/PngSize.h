#pragma once
// The pixel size written in a PNG file's header, without decoding the picture.

#include <filesystem>
#include <optional>

namespace quillamore::assets {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// nullopt when the file is missing or is not a PNG.
std::optional<PixelSize> readPngSize(const std::filesystem::path& file);

}  // namespace quillamore::assets
