#pragma once
// Every asset is looked up by plain name in one asset folder. Names that could escape the folder
// (absolute paths, ".." segments) are refused.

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

    void setAssetFolder(std::string path);
    const std::string& getAssetFolder() const { return assetFolder_; }

    // True for a non-empty relative name without ".." segments.
    static bool isPlainName(const std::string& name);

    // The asset folder joined with name; empty (and one log line) when the name is refused.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // The whole file; nullopt when it is missing or unreadable (the caller reports that).
    std::optional<std::vector<std::uint8_t>> getFileData(const std::string& name) const;

private:
    std::string assetFolder_;
};

}  // namespace engine
