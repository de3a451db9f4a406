// The generated sounds hold WAV data under whatever extension the game names them by; the mixer
// must take them as effects and as music.

#include "AssetTestSupport.h"

#include <engine/services/SdlAudioEngine.h>

#include <SDL.h>
#include <SDL_mixer.h>

namespace quillamore::assets {
namespace {

using testing::entriesOf;
using testing::kGeneratedFolder;

class Mixer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    static std::string path(const AssetEntry& entry) { return (kGeneratedFolder / entry.file).string(); }
};

TEST_F(Mixer, LoadsEveryEffectWithSound) {
    const auto effects = entriesOf(AssetKind::Effect);
    ASSERT_FALSE(effects.empty());
    for (const auto& entry : effects) {
        Mix_Chunk* chunk = Mix_LoadWAV(path(entry).c_str());
        ASSERT_NE(chunk, nullptr) << entry.file << ": " << Mix_GetError();
        EXPECT_GT(chunk->alen, 1000u) << entry.file << " is close to empty";
        Mix_FreeChunk(chunk);
    }
}

// Mix_LoadMUS goes by the extension and refuses WAV data in "BG.mp3"; loading by content takes it.
TEST_F(Mixer, LoadsMusicByContentWhateverItsExtension) {
    for (const auto& entry : entriesOf(AssetKind::Music)) {
        Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromFile(path(entry).c_str(), "rb"), 1);
        ASSERT_NE(music, nullptr) << entry.file << ": " << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music), MUS_WAV) << entry.file;
        EXPECT_GT(Mix_MusicDuration(music), 2.0) << entry.file << " is too short to loop";
        Mix_FreeMusic(music);
    }
}

TEST(EngineAudio, PlaysTheGeneratedMusic) {
    engine::SdlAudioEngine audio([](const std::string& file) { return (kGeneratedFolder / file).string(); });
    ASSERT_TRUE(audio.hasDevice());
    audio.playBackgroundMusic("BG.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

}  // namespace
}  // namespace quillamore::assets
