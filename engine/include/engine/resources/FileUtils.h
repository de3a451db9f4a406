#pragma once
// Every asset is looked up by plain name through one reader: the asset folder by default, the app
// package on a device. Names that could escape the folder (absolute paths, ".." segments) are refused
// before any reader sees them.

#include <engine/services/FileReader.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& getInstance();
    static void destroyInstance();

    FileUtils();
    ~FileUtils();
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // Reads from this folder from now on.
    void setAssetFolder(std::string path);
    const std::string& getAssetFolder() const { return assetFolder_; }
    // Reads through reader from now on (null: the asset folder again).
    void setReader(std::unique_ptr<FileReader> reader);
    FileReader& reader() { return *reader_; }

    // True for a non-empty relative name without ".." segments.
    static bool isPlainName(const std::string& name);

    // Where the file can be opened on disk; empty when the reader has no disk, and empty (with one
    // log line) when the name is refused.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // The whole file; nullopt when it is missing or unreadable (the caller reports that).
    std::optional<std::vector<std::uint8_t>> getFileData(const std::string& name) const;

private:
    // Logs a refused name.
    static bool accepts(const std::string& name);

    std::string assetFolder_;
    std::unique_ptr<FileReader> reader_;
};

}  // namespace engine
