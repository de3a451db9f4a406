/*
 * Serves files by name from one folder, reading each whole into memory. The constructor tidies the
 * folder path, and both lookups build their path from it; a missing or unreadable file gives
 * nullopt, an empty one an empty vector.
 */
#include <engine/services/FolderFileReader.h>

#include <filesystem>
#include <fstream>

namespace engine {

FolderFileReader::FolderFileReader(std::string folder) : folder_(std::move(folder)) {
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

std::string FolderFileReader::pathOf(const std::string& name) const {
    return folder_.empty() ? name : folder_ + "/" + name;
}

bool FolderFileReader::exists(const std::string& name) {
    std::error_code error;
    return std::filesystem::is_regular_file(pathOf(name), error);
}

std::optional<std::vector<std::uint8_t>> FolderFileReader::read(const std::string& name) {
    const std::string path = pathOf(name);
    std::error_code error;
    // Checked first because opening a directory as a stream can succeed on some systems.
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
        // Trims to what arrived: 100 KiB comes as 64 then 36, and the short read ends the loop.
        data.resize(had + static_cast<std::size_t>(in.gcount()));
        if (!in) break;
    }
    if (in.bad()) return std::nullopt;
    return data;
}

}  // namespace engine
