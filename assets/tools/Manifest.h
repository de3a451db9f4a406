#pragma once
// The asset manifest: every file the game loads, one a line, tab-separated:
//   file, kind, width, height, recipe, note
// Lines starting with '#' and blank lines are ignored. Sizes are pixels, "-" for kinds without one.
// The recipe ("key=value" words, or "-") tells the placeholder generator what to make.

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillamore::assets {

enum class AssetKind { Image, Sheet, Frames, Particle, Effect, Music };

std::optional<AssetKind> kindFromName(std::string_view name);
const char* kindName(AssetKind kind);
// Images, sheet textures and frame lists (whose size is that of each frame).
bool kindHasPixelSize(AssetKind kind);

struct AssetEntry {
    std::string file;
    AssetKind kind = AssetKind::Image;
    int width = 0;
    int height = 0;
    std::string recipe;
    std::string note;
    int line = 0;

    // The value of "key=value" in the recipe; nullopt when the key is absent.
    std::optional<std::string> recipeValue(std::string_view key) const;
    // The first recipe word when it has no '=' ("tune"), else empty.
    std::string recipeWord() const;
};

struct Manifest {
    std::vector<AssetEntry> entries;
    std::vector<std::string> errors;  // "line N: what is wrong"; empty when the manifest is sound

    const AssetEntry* find(std::string_view file) const;
};

Manifest parseManifest(std::istream& in);
// A file that cannot be opened gives one error.
Manifest readManifest(const std::filesystem::path& path);

// "44-47,50" -> 44 45 46 47 50; nullopt for anything malformed or empty.
std::optional<std::vector<int>> parseNumberList(std::string_view text);

}  // namespace quillamore::assets
