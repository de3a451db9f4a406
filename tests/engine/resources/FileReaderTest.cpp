/*
 * Puts an in-memory package in place of the asset folder and checks that FileUtils, the caches and
 * the particle loader get their bytes through it. The fixture owns both the files and the list of
 * names asked for, and the reader only points at them, so a test can inspect the requests
 * afterwards. Files are moved out of the asset folder before loading, which proves that a
 * successful load did not come from disk.
 */
#include "ResourceTestSupport.h"

#include <engine/base/Director.h>
#include <engine/resources/FileUtils.h>
#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/ParticleSystem.h>

#include <filesystem>
#include <map>

namespace engine {
namespace {

using testsupport::ResourceTest;

// A package with no disk behind it, as on a device: files by name, and every name it was asked for.
class PackageReader final : public FileReader {
public:
    // Both pointers are borrowed from the fixture, so the reader must not be used once the fixture
    // is gone.
    explicit PackageReader(std::map<std::string, std::vector<std::uint8_t>>* files,
                           std::vector<std::string>* asked)
        : files_(files), asked_(asked) {}

    std::optional<std::vector<std::uint8_t>> read(const std::string& name) override {
        // Noted before the lookup, so names that are not found are recorded too.
        asked_->push_back(name);
        const auto it = files_->find(name);
        // No value means that the file is absent; an empty file would be a vector without bytes.
        if (it == files_->end()) return std::nullopt;
        // Hands out a copy, so the same name can be read again in full.
        return it->second;
    }

private:
    std::map<std::string, std::vector<std::uint8_t>>* files_;
    std::vector<std::string>* asked_;
};

class FileReaderTest : public ResourceTest {
protected:
    // Moves an asset-folder file into the package, so only the package has it.
    void moveIntoPackage(const std::string& name) {
        // The bytes have to be read before the file is removed from the folder.
        package_[name] = assets_.readBytes(name);
        std::filesystem::remove(assets_.pathOf(name));
    }
    void usePackage() {
        // FileUtils takes ownership of the reader, while the map and the list stay with the
        // fixture.
        FileUtils::getInstance().setReader(std::make_unique<PackageReader>(&package_, &asked_));
    }

    std::map<std::string, std::vector<std::uint8_t>> package_;
    std::vector<std::string> asked_;
};

TEST_F(FileReaderTest, PicturesFrameListsAndParticleFilesComeFromTheReader) {
    // The pictures must exist before the loop below, which reads them from the asset folder.
    assets_.writePng("frames_format0.png", 64, 32);
    assets_.writePng("spark.png", 8, 8, Color4B{255, 0, 0, 255});
    for (const char* name :
         {"frames_format0.plist", "frames_format0.png", "particle_gravity.plist", "spark.png"})
        moveIntoPackage(name);
    usePackage();

    Director::getInstance()->spriteFrameCache().addSpriteFramesWithFile("frames_format0.plist");
    SpriteFrame* frame = Director::getInstance()->spriteFrameCache().spriteFrameByName("zero_a.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->getTexture()->isMissing());
    EXPECT_EQ(frame->getTexture()->getContentSize(), Size(64, 32));
    ParticleSystem* system = ParticleSystem::create("particle_gravity.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 1u);
    // The whole list is compared, so the order counts as well: each plist is followed by the
    // picture it names, and nothing is asked for twice.
    EXPECT_EQ(asked_, (std::vector<std::string>{"frames_format0.plist", "frames_format0.png",
                                                "particle_gravity.plist", "spark.png"}));

    // The pixels are read again, whole, when something needs them.
    Texture2D* spark = Director::getInstance()->textureCache().addImage("spark.png");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->pixels().pixelAt(3, 3), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(asked_.back(), "spark.png");
    EXPECT_EQ(logCount(), 0u);
}

TEST_F(FileReaderTest, AMissingFileIsReportedOnceByWhoWantedIt) {
    usePackage();
    // The asset folder has it; the package does not.
    Director::getInstance()->spriteFrameCache().addSpriteFramesWithFile("frames_format0.plist");
    EXPECT_EQ(logCount("missing frame list \"frames_format0.plist\""), 1u);
    // The total is one as well, so no other layer adds a line of its own about the same file.
    EXPECT_EQ(logCount(), 1u);
}

TEST_F(FileReaderTest, RefusedNamesNeverReachTheReader) {
    package_["a.txt"] = {'a'};
    usePackage();
    FileUtils& files = FileUtils::getInstance();
    // Shows that the reader does answer for "a.txt", so the refusals below are not just a package
    // that finds nothing.
    EXPECT_EQ(files.getFileData("a.txt"), (std::vector<std::uint8_t>{'a'}));
    EXPECT_TRUE(files.isFileExist("a.txt"));
    EXPECT_FALSE(files.isFileExist("b.txt"));
    // No disk behind the package: nothing to open by path.
    EXPECT_EQ(files.fullPathForFilename("a.txt"), "");
    // Drops the names recorded above, so that the final check covers the refused ones alone.
    asked_.clear();
    // An empty name, an absolute path and two paths that climb out of the root. The last goes down
    // one folder and up two, so it ends one level above its start.
    for (const char* refused : {"", "/etc/hostname", "../a.txt", "sub/../../a.txt"}) {
        // Cleared for each name, so every refusal must log exactly one line.
        clearLog();
        EXPECT_FALSE(files.getFileData(refused).has_value()) << refused;
        EXPECT_EQ(logCount("refused"), 1u) << refused;
    }
    EXPECT_TRUE(asked_.empty());
}

TEST_F(FileReaderTest, WithoutAReaderTheAssetFolderIsReadAgain) {
    usePackage();
    FileUtils& files = FileUtils::getInstance();
    // package_ is empty in this test, so the read fails although the asset folder has the file.
    EXPECT_FALSE(files.getFileData("particle_radius.plist").has_value());
    // A null reader brings the disk back, and with it the full paths that a package answers with
    // an empty string.
    files.setReader(nullptr);
    EXPECT_TRUE(files.getFileData("particle_radius.plist").has_value());
    EXPECT_EQ(files.fullPathForFilename("particle_radius.plist"), assets_.pathOf("particle_radius.plist"));
}

}  // namespace
}  // namespace engine
