#pragma once
// Asset files from one folder on disk, by plain name (the desktop's asset folder).

#include <engine/services/FileReader.h>

namespace engine {

class FolderFileReader : public FileReader {
public:
    // An empty folder reads names as given, from the working folder.
    explicit FolderFileReader(std::string folder);

    std::optional<std::vector<std::uint8_t>> read(const std::string& name) override;
    bool exists(const std::string& name) override;
    std::string pathOf(const std::string& name) const override;

    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

}  // namespace engine
