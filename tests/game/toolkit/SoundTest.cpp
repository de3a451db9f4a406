#include "toolkit/AISSound.h"

#include <engine/services/RecordingAudioEngine.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SoundTest : public ::testing::Test {
protected:
    std::vector<std::string> audioLines() { return harness_.events().lines("audio"); }

    engine::Harness harness_;
};

// Right after a looping call, so a remembered or defaulted flag would show.
TEST_F(SoundTest, FormsWithoutTheFlagNeverLoop) {
    AISSound::playEffect("foam.mp3", true);
    const unsigned id = AISSound::playEffect("Quillamore.mp3");
    AISSound::playMusic("BG.mp3", true);
    AISSound::playMusic("BG.mp3");

    EXPECT_EQ(audioLines(), (std::vector<std::string>{
                                "audio\teffect\tfoam.mp3\tloop=1\tid=1",
                                "audio\teffect\tQuillamore.mp3\tloop=0\tid=2",
                                "audio\tmusic\tBG.mp3\tloop=1",
                                "audio\tmusic\tBG.mp3\tloop=0",
                            }));
    EXPECT_EQ(id, 2u);
    EXPECT_FALSE(harness_.audio().isMusicLooping());
}

TEST_F(SoundTest, EveryCallReachesTheAudioService) {
    EXPECT_EQ(AISSound::playEffect("click.mp3", false), 1u);
    EXPECT_EQ(AISSound::playEffect("shower.mp3", true), 2u);
    AISSound::stopEffect(2);
    AISSound::stopAllEffects();
    AISSound::applyMusicVolume(0.5f);
    AISSound::applyEffectsVolume(0.25f);

    EXPECT_EQ(audioLines(), (std::vector<std::string>{
                                "audio\teffect\tclick.mp3\tloop=0\tid=1",
                                "audio\teffect\tshower.mp3\tloop=1\tid=2",
                                "audio\tstop\t2",
                                "audio\tstopall",
                                "audio\tmusicvolume\t0.5",
                                "audio\teffectsvolume\t0.25",
                            }));
    EXPECT_FLOAT_EQ(harness_.audio().getBackgroundMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(harness_.audio().getEffectsVolume(), 0.25f);
}

}  // namespace
