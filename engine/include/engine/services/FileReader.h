#pragma once
// Where the engine's asset files come from: a folder on the desktop, the app package through the host
// on a device. Names are plain (FileUtils refuses the rest before asking). Engine thread; each call is
// short and synchronous.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileReader {
public:
    FileReader() = default;
    virtual ~FileReader() = default;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // The whole file; nullopt when it is missing or unreadable (the caller reports that).
    virtual std::optional<std::vector<std::uint8_t>> read(const std::string& name) = 0;
    // Readers that can tell without reading the file override this.
    virtual bool exists(const std::string& name) { return read(name).has_value(); }
    // A path the file can be opened at, for code that opens files itself (fonts, sounds, a header
    // read without the rest); empty when the files are not on a disk.
    virtual std::string pathOf(const std::string& name) const {
        (void)name;
        return {};
    }
};

}  // namespace engine
