// The desktop's real services; the device build has none of these and installs the host's instead.
#include <engine/services/CurlHttpClient.h>
#include <engine/services/DesktopPlatform.h>
#include <engine/services/SdlAudioEngine.h>
#include <engine/services/Services.h>
#include <engine/services/SqliteKeyValueStore.h>

#include <filesystem>

namespace engine {

void Services::useReal(const RealServiceOptions& options) {
    reset();
    // The lambda below keeps its own copy of this string, since options is only a reference and
    // may be gone when a path is resolved.
    const std::string assets = options.assetFolder;
    audio_ = std::make_unique<SdlAudioEngine>(
        [assets](const std::string& file) {
            // With assets "res", "a.ogg" becomes "res/a.ogg"; an absolute file replaces the
            // folder, as path's operator/ does.
            return assets.empty() ? file : (std::filesystem::path(assets) / file).string();
        },
        options.audioDevice);
    // An empty writableFolder adds no separator, leaving just kFileName.
    store_ = std::make_unique<SqliteKeyValueStore>(
        (std::filesystem::path(options.writableFolder) / SqliteKeyValueStore::kFileName).string());
    http_ = std::make_unique<CurlHttpClient>();
    platform_ =
        std::make_unique<DesktopPlatform>(options.languageCode, options.writableFolder, options.randomSeed);
}

}  // namespace engine
