#pragma once
// Shared by the asset tests: the shipped manifest, the folder the build generated from it, and
// the entries of one kind.

#include <Manifest.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace quillamore::assets::testing {

inline const std::filesystem::path kManifestFile = QUILLAMORE_ASSET_MANIFEST;
inline const std::filesystem::path kGeneratedFolder = QUILLAMORE_GENERATED_ASSETS;

inline const Manifest& shippedManifest() {
    static const Manifest manifest = readManifest(kManifestFile);
    return manifest;
}

inline std::vector<AssetEntry> entriesOf(AssetKind kind) {
    std::vector<AssetEntry> out;
    for (const auto& entry : shippedManifest().entries)
        if (entry.kind == kind) out.push_back(entry);
    return out;
}

// gtest names parameterised cases by this; file names hold spaces and punctuation.
inline std::string caseName(const std::string& file) {
    std::string out;
    for (const char c : file) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

}  // namespace quillamore::assets::testing
