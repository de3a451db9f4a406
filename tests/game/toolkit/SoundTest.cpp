/*
 * Calls the static sound functions and checks what arrives at the recording audio engine inside
 * the harness. Results are read in two ways: as text lines from the harness's event log, which
 * also prove the order of the calls, and as state asked of the engine itself. No frames are
 * stepped, because the calls take effect at once. Each test gets a fresh harness, so effect ids
 * start again at 1.
 */
#include "toolkit/AISSound.h"

#include <engine/services/RecordingAudioEngine.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SoundTest : public ::testing::Test {
protected:
    // Gives the whole audio history since the harness was made, so an expected list has to name
    // every logged call of the test so far. Fields are separated by tabs.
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
    // The id handed back must be the one in the log, since callers use it later to stop or pause
    // that effect.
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

TEST_F(SoundTest, MusicControlsReachTheOneTrack) {
    engine::RecordingAudioEngine& audio = harness_.audio();
    AISSound::applyPreloadMusic("BG.mp3");
    // Preloading leaves no line in the log, so it is checked through the engine's own set.
    // Rewinding and the queries below leave none either, which is why the expected list skips
    // them.
    EXPECT_EQ(audio.preloadedMusic().count("BG.mp3"), 1u);
    EXPECT_FALSE(AISSound::checkMusicPlaying());
    // This answers true while nothing is playing, so it must not be used in place of
    // checkMusicPlaying.
    EXPECT_TRUE(AISSound::checkPlayMusic());

    AISSound::playMusic("BG.mp3");
    EXPECT_TRUE(AISSound::checkMusicPlaying());
    AISSound::pauseMusic();
    EXPECT_TRUE(audio.isMusicPaused());
    // Paused music counts as not playing, although the track is still there to be resumed.
    EXPECT_FALSE(AISSound::checkMusicPlaying());
    AISSound::resumeMusic();
    AISSound::rewindMusic();
    EXPECT_TRUE(AISSound::checkMusicPlaying());
    AISSound::stopMusic();
    EXPECT_FALSE(AISSound::checkMusicPlaying());
    AISSound::playMusic("BG.mp3", true);
    // With the flag set, the log line is the same as for a plain stop.
    AISSound::stopMusic(true);
    EXPECT_FALSE(AISSound::checkMusicPlaying());

    AISSound::applyMusicVolume(0.3f);
    AISSound::applyEffectsVolume(0.7f);
    EXPECT_FLOAT_EQ(AISSound::fetchMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(AISSound::fetchEffectsVolume(), 0.7f);
    EXPECT_EQ(audioLines(), (std::vector<std::string>{
                                "audio\tmusic\tBG.mp3\tloop=0",
                                "audio\tpausemusic",
                                "audio\tresumemusic",
                                "audio\tstopmusic",
                                "audio\tmusic\tBG.mp3\tloop=1",
                                "audio\tstopmusic",
                                "audio\tmusicvolume\t0.3",
                                "audio\teffectsvolume\t0.7",
                            }));
}

TEST_F(SoundTest, EffectsPauseAndResumeOneOrAllAndPreload) {
    engine::RecordingAudioEngine& audio = harness_.audio();
    const unsigned first = AISSound::playEffect("foam.mp3", true);
    const unsigned second = AISSound::playEffect("shower.mp3", true);
    AISSound::pauseEffect(first);
    EXPECT_TRUE(audio.isEffectPaused(first));
    // The second effect runs on, which shows that the pause went by id and did not reach all
    // effects.
    EXPECT_FALSE(audio.isEffectPaused(second));
    AISSound::resumeEffect(first);
    EXPECT_FALSE(audio.isEffectPaused(first));
    AISSound::pauseAllEffects();
    // The first effect was resumed just before, so both are running when the call for all of them
    // comes.
    EXPECT_TRUE(audio.isEffectPaused(first));
    EXPECT_TRUE(audio.isEffectPaused(second));
    AISSound::resumeAllEffects();
    EXPECT_FALSE(audio.isEffectPaused(second));

    AISSound::preloadEffect("click.mp3");
    EXPECT_EQ(audio.preloadedEffects().count("click.mp3"), 1u);
    AISSound::unloadEffect("click.mp3");
    // A count of 0 after the 1 above shows that unloading takes the name out of the set again.
    EXPECT_EQ(audio.preloadedEffects().count("click.mp3"), 0u);
}

}  // namespace
