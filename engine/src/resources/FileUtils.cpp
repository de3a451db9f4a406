/*
 * Turns asset names into paths below one configured folder and reads whole files from there.
 * Lookups and reads both go through fullPathForFilename, which answers a name that fails
 * isPlainName with an empty path, so callers must test for that. The folder is kept in a single
 * instance created on first use; destroyInstance discards it together with its folder, and the
 * next getInstance builds a new one.
 */
#include <engine/resources/FileUtils.h>
#include <engine/services/Log.h>

#include <filesystem>
#include <fstream>

namespace engine {

namespace {
std::unique_ptr<FileUtils>& instanceSlot() {
    static std::unique_ptr<FileUtils> instance;
    return instance;
}
}  // namespace

FileUtils& FileUtils::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<FileUtils>();
    return *slot;
}

void FileUtils::destroyInstance() {
    instanceSlot().reset();
}

// Trailing slashes go because fullPathForFilename adds its own: "assets//" becomes "assets", while
// a lone "/" is kept.
void FileUtils::setAssetFolder(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    assetFolder_ = std::move(path);
}

bool FileUtils::isPlainName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    // Whole segments are compared, so "a/../b" is refused but "a..b" passes.
    for (const auto& segment : std::filesystem::path(name))
        if (segment == "..") return false;
    return true;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (!isPlainName(name)) {
        log("FileUtils: refused file name \"%s\"", name.c_str());
        return {};
    }
    if (assetFolder_.empty()) return name;
    return assetFolder_ + "/" + name;
}

bool FileUtils::isFileExist(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::optional<std::vector<std::uint8_t>> FileUtils::getFileData(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // In large pieces: a character at a time, every picture and particle file took a while to read.
    std::vector<std::uint8_t> data;
    constexpr std::size_t kPiece = 64 * 1024;
    for (;;) {
        const std::size_t had = data.size();
        data.resize(had + kPiece);
        in.read(reinterpret_cast<char*>(data.data() + had), static_cast<std::streamsize>(kPiece));
        // Trims the piece to what was really read: a 70000-byte file grows to 65536, then 131072,
        // and ends at 70000.
        data.resize(had + static_cast<std::size_t>(in.gcount()));
        if (!in) break;
    }
    // Reaching the end sets only the eof and fail bits; bad means a read error, and the partial
    // data is dropped.
    if (in.bad()) return std::nullopt;
    return data;
}

}  // namespace engine
