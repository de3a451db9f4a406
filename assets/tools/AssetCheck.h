#pragma once
// Compares an asset folder with the manifest: files it lacks, and pictures whose size differs from
// the listed one (sizes decide the game's hit tests, so real art must keep them).

#include "Manifest.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quillamore::assets {

struct CheckReport {
    std::vector<std::string> missing;    // file names
    std::vector<std::string> wrongSize;  // "name is WxH, listed WxH" (also for pictures that are no PNG)
    std::size_t checked = 0;

    bool complete() const { return missing.empty(); }
    bool clean() const { return missing.empty() && wrongSize.empty(); }
};

CheckReport checkAssetFolder(const std::vector<AssetEntry>& entries, const std::filesystem::path& folder);

}  // namespace quillamore::assets
