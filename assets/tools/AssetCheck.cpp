/*
 * Walks the manifest entries in order and sorts problems into the report. A missing file is not
 * measured, so each entry adds to at most one of the two lists.
 */
#include "AssetCheck.h"

#include "PngSize.h"

#include <system_error>

namespace quillamore::assets {

namespace {

std::string sizeText(int w, int h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

}  // namespace

CheckReport checkAssetFolder(const std::vector<AssetEntry>& entries, const std::filesystem::path& folder) {
    CheckReport report;
    for (const auto& entry : entries) {
        // Counted before any test, so the total includes missing files and entries whose size is
        // not compared.
        ++report.checked;
        const auto path = folder / entry.file;
        std::error_code error;
        // The error_code overload returns false instead of throwing, so a path that cannot be
        // queried is listed as missing, as is a folder of that name.
        if (!std::filesystem::is_regular_file(path, error)) {
            report.missing.push_back(entry.file);
            continue;
        }
        // A frame list's size is that of its frames, which the frame list itself holds.
        if (entry.kind != AssetKind::Image && entry.kind != AssetKind::Sheet) continue;
        const auto size = readPngSize(path);
        if (!size)
            report.wrongSize.push_back(entry.file + " is not a PNG picture, listed " +
                                       sizeText(entry.width, entry.height));
        else if (size->width != entry.width || size->height != entry.height)
            report.wrongSize.push_back(entry.file + " is " + sizeText(size->width, size->height) +
                                       ", listed " + sizeText(entry.width, entry.height));
    }
    return report;
}

}  // namespace quillamore::assets
