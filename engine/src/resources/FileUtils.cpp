/*
 * Gives the engine one shared place to find and read files by relative name. Each lookup checks
 * the name first and then goes to the current reader, which is a folder or whatever setReader
 * installed.
 */
#include <engine/resources/FileUtils.h>
#include <engine/services/FolderFileReader.h>
#include <engine/services/Log.h>

#include <filesystem>

namespace engine {

namespace {
std::unique_ptr<FileUtils>& instanceSlot() {
    static std::unique_ptr<FileUtils> instance;
    return instance;
}
}  // namespace

FileUtils& FileUtils::getInstance() {
    auto& slot = instanceSlot();
    // After destroyInstance the next call makes a new instance with default settings; references
    // to the old one are dead.
    if (!slot) slot = std::make_unique<FileUtils>();
    return *slot;
}

void FileUtils::destroyInstance() {
    instanceSlot().reset();
}

FileUtils::FileUtils() : reader_(std::make_unique<FolderFileReader>(std::string())) {}

FileUtils::~FileUtils() = default;

void FileUtils::setAssetFolder(std::string path) {
    auto folder = std::make_unique<FolderFileReader>(std::move(path));
    // Remembered so that setReader(nullptr) can return to this folder.
    assetFolder_ = folder->folder();
    reader_ = std::move(folder);
}

void FileUtils::setReader(std::unique_ptr<FileReader> reader) {
    reader_ = reader ? std::move(reader) : std::make_unique<FolderFileReader>(assetFolder_);
}

bool FileUtils::isPlainName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    // Whole segments are compared: "a/../b" is refused, while "a..b" passes.
    for (const auto& segment : std::filesystem::path(name))
        if (segment == "..") return false;
    return true;
}

bool FileUtils::accepts(const std::string& name) {
    if (isPlainName(name)) return true;
    log("FileUtils: refused file name \"%s\"", name.c_str());
    return false;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    return accepts(name) ? reader_->pathOf(name) : std::string();
}

bool FileUtils::isFileExist(const std::string& name) const {
    return accepts(name) && reader_->exists(name);
}

std::optional<std::vector<std::uint8_t>> FileUtils::getFileData(const std::string& name) const {
    // A refused name gives nullopt without reaching the reader.
    if (!accepts(name)) return std::nullopt;
    return reader_->read(name);
}

}  // namespace engine
