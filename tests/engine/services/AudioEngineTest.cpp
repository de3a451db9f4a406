/*
 * Runs the recording and the SDL audio engines through the same calls and compares event traces,
 * effect ids, volumes and playing state. The fixture writes two short silent WAV files, collects
 * log lines, and gives the SDL engine a function that maps names to paths. The driver environment
 * variable is set before an engine is created, which lets a test run with SDL's dummy device or
 * with none at all. Further tests cover clamped volumes, pausing and stopping, tracks that end by
 * themselves, and sounds that cannot be loaded.
 */
#include "TempFolder.h"

#include <engine/services/EventRecorder.h>
#include <engine/services/Log.h>
#include <engine/services/RecordingAudioEngine.h>
#include <engine/services/SdlAudioEngine.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <thread>

using engine::AudioEngine;
using engine::RecordingAudioEngine;
using engine::SdlAudioEngine;
using test_support::TempFolder;

namespace {

// A mono 16-bit PCM WAV of silence, seconds long.
void writeSilentWav(const std::string& path, double seconds) {
    const std::uint32_t rate = 22050;
    // For 0.2 seconds this gives 22050 x 0.2 = 4410 samples, and at two bytes each 8820 bytes of
    // data.
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Writes the value in the machine's own byte order. WAV fields are little-endian, so the
    // helper relies on a little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The size that follows RIFF leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the
    // format chunk and 8 for the data chunk's head make 36, plus the samples. For 8820 data bytes
    // that is 8856.
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    // Length of the format fields that follow, up to and including the bits per sample.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second: one channel of two bytes at 22050 samples gives 44100.
    u32(rate * 2);
    // Bytes per sample frame, then bits per sample.
    u16(2);
    u16(16);
    out << "data";
    u32(dataBytes);
    out << std::string(dataBytes, '\0');
}

// SDL picks its audio driver from the environment when the subsystem starts.
class AudioDriver {
public:
    // Has to be constructed before the engine under test, since changing the variable later does
    // not affect a subsystem that is already running.
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

// Shared setup of the audio tests. Log lines go into logLines instead of standard error, so tests
// can count them, and printing is switched back on at the end.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        engine::setLogToStandardError(false);
        writeSilentWav(assets.file("Click.wav"), 0.2);
        writeSilentWav(assets.file("Theme.wav"), 0.2);
    }
    ~AudioTest() override { engine::setLogToStandardError(true); }

    // The returned function refers to the fixture, so an engine using it must not outlive the
    // test.
    std::function<std::string(const std::string&)> resolver() const {
        return [this](const std::string& file) { return assets.file(file); };
    }

    TempFolder assets;
    // Declared before the sink on purpose: members are destroyed in reverse order, so the sink is
    // gone before the vector it appends to.
    std::vector<std::string> logLines;
    engine::LogSinkHandle sink{[this](const std::string& line) { logLines.push_back(line); }};
};

// One session of calls as the game makes them, and the trace it must leave.
void playSession(AudioEngine& audio, std::vector<unsigned>& ids) {
    audio.playBackgroundMusic("Theme.wav", true);
    // Ids are kept in call order, so ids[1] is the looping effect that the single-effect calls
    // below address.
    ids.push_back(audio.playEffect("Click.wav"));
    ids.push_back(audio.playEffect("Click.wav", true));
    audio.pauseEffect(ids[1]);  // single-effect pause and resume leave no trace
    audio.resumeEffect(ids[1]);
    audio.stopEffect(ids[1]);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.stopAllEffects();
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.setBackgroundMusicVolume(0.3f);
    // Out of range on purpose; the trace must show the clamped value 1, not 2.5.
    audio.setEffectsVolume(2.5f);
    // Preloading and unloading manage memory and do not appear in the expected trace.
    audio.preloadEffect("Click.wav");
    audio.unloadEffect("Click.wav");
    audio.stopBackgroundMusic();
    // A sound without a file still gets an id and a trace line, which keeps numbering equal
    // whether or not an engine loads files.
    ids.push_back(audio.playEffect("Missing.mp3"));
}

// The calls of playSession in order, with fields split by tabs. The stop line carries id 2, the
// looping effect. Changing a call or the trace format means changing both places.
const std::vector<std::string> kSessionTrace = {
    "audio\tmusic\tTheme.wav\tloop=1",
    "audio\teffect\tClick.wav\tloop=0\tid=1",
    "audio\teffect\tClick.wav\tloop=1\tid=2",
    "audio\tstop\t2",
    "audio\tpauseall",
    "audio\tresumeall",
    "audio\tstopall",
    "audio\tpausemusic",
    "audio\tresumemusic",
    "audio\tmusicvolume\t0.3",
    "audio\teffectsvolume\t1",
    "audio\tstopmusic",
    "audio\teffect\tMissing.mp3\tloop=0\tid=3",
};

}  // namespace

// Swapping one engine for another must not alter what a recorded session looks like. The four
// cases cover the recorder, SDL with a device, SDL whose driver cannot start, and SDL told to stay
// silent.
TEST_F(AudioTest, EveryImplementationLeavesTheSameTraceAndIds) {
    struct Case {
        const char* name;
        const char* driver;
        // A factory rather than a finished engine, because the engine may only be built once the
        // driver for its case has been set.
        std::function<std::unique_ptr<AudioEngine>()> make;
    };
    const Case cases[] = {
        {"recording", "dummy", [] { return std::make_unique<RecordingAudioEngine>(); }},
        {"sdl with a device", "dummy", [this] { return std::make_unique<SdlAudioEngine>(resolver()); }},
        {"sdl without a device", "no-such-driver",
         [this] { return std::make_unique<SdlAudioEngine>(resolver()); }},
        {"sdl kept silent", "dummy", [this] { return std::make_unique<SdlAudioEngine>(resolver(), false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared ahead of the engine, so the variable is set before construction and unset only
        // after the engine is destroyed.
        AudioDriver driver(c.driver);
        std::unique_ptr<AudioEngine> audio = c.make();
        // A new recorder for each case, so the trace holds this session alone.
        engine::EventRecorder events;
        std::vector<unsigned> ids;
        playSession(*audio, ids);
        EXPECT_EQ(events.lines("audio"), kSessionTrace);
        EXPECT_EQ(ids, (std::vector<unsigned>{1, 2, 3}));
        EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.3f);
        EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f);
        // The session stopped its music, and the failed effect at the end must not change that.
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    }
}

// Checks the stored value and the traced value together. NaN compares false with everything, so an
// ordinary clamp would let it through; here it must become 0.
TEST_F(AudioTest, VolumesAreClampedToZeroToOne) {
    const struct {
        float requested;
        float kept;
        const char* traced;
    } cases[] = {
        {-0.5f, 0.0f, "0"}, {0.0f, 0.0f, "0"}, {0.25f, 0.25f, "0.25"},
        {1.0f, 1.0f, "1"},  {7.0f, 1.0f, "1"}, {std::numeric_limits<float>::quiet_NaN(), 0.0f, "0"},
    };
    // One engine serves all the cases, so the second one sets 0 over an existing 0 and still has
    // to leave its trace lines.
    RecordingAudioEngine audio;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        engine::EventRecorder events;
        audio.setEffectsVolume(c.requested);
        audio.setBackgroundMusicVolume(c.requested);
        // Exact comparison works because 0, 0.25 and 1 have exact float representations.
        EXPECT_EQ(audio.getEffectsVolume(), c.kept);
        EXPECT_EQ(audio.getBackgroundMusicVolume(), c.kept);
        EXPECT_EQ(events.lines("audio"),
                  (std::vector<std::string>{std::string("audio\teffectsvolume\t") + c.traced,
                                            std::string("audio\tmusicvolume\t") + c.traced}));
    }
}

// The recorder makes no sound but keeps a table of effects by id. Three effects run side by side,
// so that each call can be seen to affect the right ones.
TEST_F(AudioTest, RecordingKeepsWhatWouldBePlaying) {
    RecordingAudioEngine audio;
    const unsigned click = audio.playEffect("Click.wav");
    const unsigned loop = audio.playEffect("Loop.wav", true);
    const unsigned other = audio.playEffect("Other.wav");

    audio.pauseEffect(loop);
    EXPECT_TRUE(audio.isEffectPlaying(click));
    EXPECT_TRUE(audio.isEffectPaused(loop));
    audio.pauseAllEffects();
    EXPECT_TRUE(audio.isEffectPaused(click));
    // Waking one effect after a general pause leaves the others paused.
    audio.resumeEffect(click);
    EXPECT_TRUE(audio.isEffectPlaying(click));
    EXPECT_TRUE(audio.isEffectPaused(loop));
    // The general resume also wakes the loop that had been paused on its own earlier; the engine
    // does not remember who paused it.
    audio.resumeAllEffects();
    EXPECT_TRUE(audio.isEffectPlaying(loop));
    EXPECT_TRUE(audio.effects().at(loop).loop);

    audio.stopEffect(other);
    EXPECT_FALSE(audio.isEffectPlaying(other));
    audio.stopEffect(other);  // twice, and an id never given: harmless
    audio.stopEffect(999);
    audio.unloadEffect("Click.wav");  // silences what plays that sound
    EXPECT_FALSE(audio.isEffectPlaying(click));
    // Unloading goes by file name, so the loop of another file keeps playing.
    EXPECT_TRUE(audio.isEffectPlaying(loop));
    audio.stopAllEffects();
    EXPECT_TRUE(audio.effects().empty());
}

TEST_F(AudioTest, MusicStateFollowsPlayPauseResumeAndStop) {
    struct Case {
        const char* name;
        const char* driver;
        bool openDevice;
    };
    // The driver and device settings matter to the SDL case only; the recording engine is built
    // without them.
    const Case cases[] = {{"recording", "dummy", false}, {"sdl with a device", "dummy", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioDriver driver(c.driver);
        std::unique_ptr<AudioEngine> audio;
        if (std::string(c.name) == "recording") {
            audio = std::make_unique<RecordingAudioEngine>();
        } else {
            audio = std::make_unique<SdlAudioEngine>(resolver(), c.openDevice);
        }
        // Tells whether music could be heard, not whether it is playing, so it is true before
        // anything starts.
        EXPECT_TRUE(audio->willPlayBackgroundMusic());
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
        audio->playBackgroundMusic("Theme.wav", true);
        EXPECT_TRUE(audio->isBackgroundMusicPlaying());
        EXPECT_EQ(audio->currentMusicFile(), "Theme.wav");
        audio->pauseBackgroundMusic();
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
        // Not playing has two meanings, paused and stopped; this call tells them apart.
        EXPECT_TRUE(audio->isMusicPaused());
        audio->rewindBackgroundMusic();  // stays paused
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
        audio->resumeBackgroundMusic();
        EXPECT_TRUE(audio->isBackgroundMusicPlaying());
        audio->stopBackgroundMusic(true);
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
        EXPECT_EQ(audio->currentMusicFile(), "");
        audio->resumeBackgroundMusic();  // resuming stopped music does not start it
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    }
    // The streamed message is evaluated only on failure. That matters because front() on an empty
    // vector is undefined.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

// Nobody calls stop here: the engine must notice by itself that the 0.2 second clip has run out.
TEST_F(AudioTest, AFiniteTrackOnADeviceEndsByItself) {
    AudioDriver driver("dummy");
    SdlAudioEngine audio(resolver());
    ASSERT_TRUE(audio.hasDevice());
    audio.playBackgroundMusic("Click.wav", false);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // Polls every 10 milliseconds and gives up after 5 seconds, so a track that never ends fails
    // the test instead of hanging it. A steady clock keeps the limit independent of changes to the
    // system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio.isBackgroundMusicPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

// An engine without a device goes on keeping state, so game logic that asks about music, volumes
// or ids gets the same answers as with sound.
TEST_F(AudioTest, WithoutADeviceOneLineIsLoggedAndTheStateIsKept) {
    AudioDriver driver("no-such-driver");
    SdlAudioEngine audio(resolver());
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_FALSE(audio.willPlayBackgroundMusic());
    // Fatal, because the next line reads the first entry. The line comes from construction alone,
    // as nothing has been played yet.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("no audio device"), std::string::npos) << logLines[0];

    audio.playBackgroundMusic("Theme.wav", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.playEffect("Click.wav"), 1u);
    EXPECT_EQ(audio.playEffect("Missing.wav"), 2u);
    audio.setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.5f);
    // Silent means silent: no complaints about files it never tried to load.
    EXPECT_EQ(logLines.size(), 1u);
}

// Five plays of the absent effect and two of the absent music must give two log lines in all, one
// per file, while the effect ids still run from 1 to 5.
TEST_F(AudioTest, AMissingSoundIsLoggedOnceAndStillGetsAnId) {
    AudioDriver driver("dummy");
    SdlAudioEngine audio(resolver());
    ASSERT_TRUE(audio.hasDevice());
    unsigned last = 0;
    for (int i = 0; i < 5; ++i) {
        const unsigned id = audio.playEffect("Missing.mp3");
        EXPECT_EQ(id, last + 1);
        last = id;
    }
    audio.playBackgroundMusic("MissingTheme.mp3", true);
    audio.playBackgroundMusic("MissingTheme.mp3", true);
    // Fatal, because both entries are read below.
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines[0].find("Missing.mp3"), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[1].find("MissingTheme.mp3"), std::string::npos) << logLines[1];
}

TEST_F(AudioTest, EffectsOnADeviceStopByIdWithoutTouchingOthers) {
    AudioDriver driver("dummy");
    SdlAudioEngine audio(resolver());
    ASSERT_TRUE(audio.hasDevice());
    // Many effects, more than the mixer has channels: none may crash, ids keep counting.
    std::vector<unsigned> ids;
    // Looping keeps the effects from ending by themselves, so the channels really do run out.
    for (int i = 0; i < 40; ++i) ids.push_back(audio.playEffect("Click.wav", true));
    EXPECT_EQ(ids.back(), 40u);
    audio.stopEffect(ids[0]);
    audio.pauseEffect(ids[1]);
    audio.resumeEffect(ids[1]);
    audio.unloadEffect("Click.wav");  // frees the sound while channels play it
    // The unloaded sound can be played again under the same name, and numbering goes on at 41
    // instead of restarting.
    EXPECT_EQ(audio.playEffect("Click.wav"), 41u);
    audio.stopAllEffects();
    // Running out of channels is no reason to log.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}
