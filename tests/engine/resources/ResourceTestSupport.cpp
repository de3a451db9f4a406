/*
 * Builds the surroundings of a resource test: a uniquely named folder with copies of the fixture
 * files, a harness that reads from it, and a sink that collects log lines. The folder has to be
 * filled before the harness is given its path, and it is deleted once the harness is gone.
 */
#include "ResourceTestSupport.h"

#include <engine/resources/PngFile.h>
#include <engine/scene/Label.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine::testsupport {

namespace fs = std::filesystem;

AssetFolder::AssetFolder() {
    std::string pattern = (fs::temp_directory_path() / "quillamore-resources-XXXXXX").string();
    // mkdtemp replaces the X's in pattern itself, so the string holds the real folder name
    // afterwards.
    if (::mkdtemp(pattern.data())) path_ = pattern;
    for (const auto& entry : fs::directory_iterator(fs::path(QUILLAMORE_TEST_FIXTURES) / "resources"))
        fs::copy_file(entry.path(), fs::path(path_) / entry.path().filename());
}

AssetFolder::~AssetFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
}

void AssetFolder::writePng(const std::string& name, int width, int height, Color4B color) const {
    Image picture(width, height);
    picture.fill(color);
    std::string error;
    ASSERT_TRUE(savePngFile(picture, pathOf(name), error)) << error;
}

void AssetFolder::writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(pathOf(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> AssetFolder::readBytes(const std::string& name) const {
    std::ifstream in(pathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ResourceTest::ResourceTest() {
    Harness::Options options;
    options.assetFolder = assets_.path();
    harness_ = std::make_unique<Harness>(options);
    // The sink holds its own shared_ptr to the lines, so the vector lives as long as the callback
    // does.
    auto lines = log_;
    sink_ = LogSinkHandle([lines](const std::string& line) { lines->push_back(line); });
}

// Fonts outlive the engine; each test starts with none open and nothing reported.
ResourceTest::~ResourceTest() {
    Label::purgeFontCache();
}

std::size_t ResourceTest::logCount(const std::string& text) const {
    std::size_t n = 0;
    // An empty text is found in any string, so logCount() without an argument counts all lines.
    for (const std::string& line : *log_)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine::testsupport
