// quillamore-assets-check [--strict] <manifest> <folder>
// Lists what the folder lacks against the manifest. Exit 1 when a file is missing (with --strict,
// also when a picture has another size than listed); exit 2 for a bad command line or manifest.

#include "AssetCheck.h"
#include "Manifest.h"

#include <cstdio>
#include <string_view>

using namespace quillamore::assets;

int main(int argc, char** argv) {
    bool strict = false;
    int first = 1;
    if (argc > 1 && std::string_view(argv[1]) == "--strict") {
        strict = true;
        first = 2;
    }
    if (argc - first != 2) {
        std::fprintf(stderr, "usage: %s [--strict] <manifest> <folder>\n", argv[0]);
        return 2;
    }
    const Manifest manifest = readManifest(argv[first]);
    for (const auto& error : manifest.errors) std::fprintf(stderr, "%s: %s\n", argv[first], error.c_str());
    if (!manifest.errors.empty()) return 2;

    const CheckReport report = checkAssetFolder(manifest.entries, argv[first + 1]);
    for (const auto& file : report.missing) std::printf("missing: %s\n", file.c_str());
    for (const auto& line : report.wrongSize) std::printf("size: %s\n", line.c_str());
    std::printf("%zu files checked in %s: %zu missing, %zu with another size\n", report.checked,
                argv[first + 1], report.missing.size(), report.wrongSize.size());
    return (strict ? report.clean() : report.complete()) ? 0 : 1;
}
