/*
 * Covers what a Platform gives the engine: seedable random numbers, the device language, message
 * boxes and opening addresses. The random tests fix their seeds, so their statistical checks come
 * out the same on each run. The language tests go from parsing a locale name to the fallback chain
 * in DesktopPlatform, with LocaleEnvironment keeping the machine's own settings out. The last test
 * puts the desktop and the recording platform through the same calls and compares the events, log
 * lines and stored boxes.
 */
#include <engine/services/DesktopPlatform.h>
#include <engine/services/EventRecorder.h>
#include <engine/services/Log.h>
#include <engine/services/RecordingPlatform.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <optional>

using engine::DesktopPlatform;
using engine::Platform;
using engine::RandomSource;
using engine::RecordingPlatform;

namespace {

// Sets (or clears) the locale variables for one test and puts the old values back.
class LocaleEnvironment {
public:
    // Clears the three variables before setting any, so that a case listing only LANG is not
    // decided by an LC_ALL from the machine. Names outside kNames would be set but not put back,
    // so values must keep to those.
    explicit LocaleEnvironment(std::map<std::string, std::optional<std::string>> values) {
        for (const char* name : kNames) {
            const char* old = std::getenv(name);
            // Copied at once, because the pointer from getenv may not stay valid after the
            // unsetenv below.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            unsetenv(name);
        }
        for (const auto& [name, value] : values) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
        }
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                // A variable that was absent is removed again rather than set to "", which keeps
                // absent and empty apart.
                unsetenv(name.c_str());
            }
        }
    }

private:
    static constexpr std::array<const char*, 3> kNames = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace

TEST(RandomSourceTest, TheSameSeedGivesTheSameSequenceAndAnotherSeedAnother) {
    RandomSource a(42), b(42), c(43);
    std::vector<std::uint32_t> first, second, third;
    for (int i = 0; i < 64; ++i) {
        first.push_back(a.next());
        second.push_back(b.next());
        third.push_back(c.next());
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);
    // Reseeding restarts the sequence at its first number, however many were drawn before.
    a.seed(42);
    EXPECT_EQ(a.next(), first[0]);
}

TEST(RandomSourceTest, BoundedNumbersStayBelowTheBoundAndReachEveryValue) {
    RandomSource random(7);
    // No number lies below 0, so a bound of 0 is a special case and gives 0, just as a bound of 1
    // does.
    EXPECT_EQ(random.below(0), 0u);
    EXPECT_EQ(random.below(1), 0u);
    // The game's idle expression: (number mod 7) + 1 must reach all seven.
    std::array<int, 7> counts{};
    for (int i = 0; i < 7000; ++i) {
        const std::uint32_t value = random.below(7);
        ASSERT_LT(value, 7u);
        ++counts[value];
    }
    // 7000 draws over 7 values average 1000 each with a standard deviation of about 29, so a
    // margin of 150 is roughly five deviations.
    for (int count : counts) EXPECT_NEAR(count, 1000, 150);
    // A bound just past half the range is where a plain modulo would be most biased.
    const std::uint32_t bound = 0x80000001u;
    int low = 0;
    for (int i = 0; i < 4000; ++i) low += random.below(bound) < bound / 2 ? 1 : 0;
    // About half of the 4000 draws should fall in the lower half. The standard deviation is about
    // 32, so 200 leaves some six deviations.
    EXPECT_NEAR(low, 2000, 200);
}

TEST(PlatformTest, RandomNumbersAreSeedableThroughThePlatform) {
    RecordingPlatform one("en", "", 5), other("en", "", 5);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(one.random(), other.random());
    one.setRandomSeed(9);
    other.setRandomSeed(9);
    EXPECT_EQ(one.random(100), other.random(100));
}

TEST(PlatformTest, LanguageCodesComeFromLocaleNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"fr_FR.UTF-8", "fr"}, {"de", "de"},  {"ZH_cn", "zh"}, {"pt-BR", "pt"}, {"C", ""},
        {"C.UTF-8", ""},       {"POSIX", ""}, {"", ""},        {"e", ""},       {"12", ""},
    };
    // The code is the two leading letters in lower case, so "ZH_cn" gives "zh". "C" and "POSIX"
    // name no language, "e" is too short and "12" has no letters, so these give an empty code.
    for (const auto& [locale, code] : cases) EXPECT_EQ(engine::languageFromLocale(locale), code) << locale;
}

TEST(PlatformTest, DesktopLanguageIsTheGivenCodeElseTheEnvironmentElseEnglish) {
    struct Case {
        std::string given;
        std::map<std::string, std::optional<std::string>> environment;
        std::string expected;
    };
    // A usable given code wins, then LC_ALL or LC_MESSAGES ahead of LANG, then "en". An empty
    // LC_ALL is passed over, so "ko_KR" counts, and "nonsense" is not accepted as a code, so LANG
    // decides with "es".
    const Case cases[] = {
        {"ru", {{"LANG", "fr_FR.UTF-8"}}, "ru"},
        {"", {{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {"", {{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "ja"},
        {"", {{"LC_ALL", ""}, {"LANG", "ko_KR"}}, "ko"},
        {"", {{"LC_MESSAGES", "nl_NL"}, {"LANG", "fr_FR"}}, "nl"},
        {"", {{"LANG", "C.UTF-8"}}, "en"},
        {"nonsense", {{"LANG", "es_ES"}}, "es"},
        {"", {}, "en"},
    };
    for (const Case& c : cases) {
        // Lives for the whole pass, so it covers both the platform's constructor and
        // deviceLanguage(), and restores the variables before the next case.
        LocaleEnvironment environment(c.environment);
        DesktopPlatform platform(c.given, "/tmp/data", 1);
        EXPECT_EQ(platform.deviceLanguage(), c.expected) << "given '" << c.given << "'";
        EXPECT_EQ(platform.writableFolder(), "/tmp/data");
    }
}

TEST(PlatformTest, MessageBoxesAndAddressesAreAnnouncedAndNeverWait) {
    engine::setLogToStandardError(false);
    std::vector<std::string> logLines;
    engine::LogSinkHandle sink([&](const std::string& line) { logLines.push_back(line); });

    DesktopPlatform desktop("en", "/tmp/data", 1);
    RecordingPlatform recording("de", "/tmp/data");
    std::vector<Platform*> platforms = {&desktop, &recording};
    for (Platform* platform : platforms) {
        // A fresh recorder for each platform hears only that platform's events, so one line of
        // each kind is expected both times.
        engine::EventRecorder events;
        platform->showMessageBox("sucess", "message");
        platform->openURL("https://example.org/more");
        EXPECT_EQ(events.lines("msgbox"), std::vector<std::string>{"msgbox\tsucess\tmessage"});
        EXPECT_EQ(events.lines("url"), std::vector<std::string>{"url\thttps://example.org/more"});
    }

    EXPECT_EQ(recording.messageBoxes(), (std::vector<Platform::MessageBox>{{"sucess", "message"}}));
    EXPECT_EQ(recording.openedURLs(), std::vector<std::string>{"https://example.org/more"});
    EXPECT_EQ(recording.deviceLanguage(), "de");

    // The desktop logs what it cannot show and hands the box to a window later, once.
    EXPECT_EQ(logLines.size(), 2u);
    // Taking the boxes also empties the list, so the second call returns nothing.
    EXPECT_EQ(desktop.takeMessageBoxes(), (std::vector<Platform::MessageBox>{{"sucess", "message"}}));
    EXPECT_TRUE(desktop.takeMessageBoxes().empty());
    // Always reached, because the checks above are EXPECTs, which do not leave the test on
    // failure.
    engine::setLogToStandardError(true);
}
