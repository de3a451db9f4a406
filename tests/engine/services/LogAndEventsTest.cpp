/*
 * Checks the log and the event stream as one chain: engine::log formats a line, hands it to the
 * registered sinks and also emits it as a "log" event for recorders and subscribers. Sinks and
 * subscriptions are held by handles, so scope and move assignment decide who is still listening
 * when a line is sent. The log tests share a fixture that silences standard error; the event tests
 * do without it.
 */
#include <engine/services/EventRecorder.h>
#include <engine/services/Events.h>
#include <engine/services/Log.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

class LogTest : public ::testing::Test {
protected:
    // The switch belongs to the whole process, so the destructor turns it back on for tests that
    // run later in the same program.
    LogTest() { engine::setLogToStandardError(false); }
    ~LogTest() override { engine::setLogToStandardError(true); }
};

}  // namespace

TEST_F(LogTest, LinesAreFormattedWholeWhateverTheirLength) {
    std::vector<std::string> lines;
    engine::LogSinkHandle sink([&](const std::string& line) { lines.push_back(line); });
    // With "|end" the third line is 10004 characters long, so formatting into a smaller fixed
    // buffer would fail the comparison below.
    const std::string longText(10000, 'x');
    engine::log("Location X==%f", 12.5);
    engine::log("charter expresstion===%d", 7);
    engine::log("%s|%s", longText.c_str(), "end");
    // An empty result is still a line: the sink is called with "", which brings the count to four.
    engine::log("%s", "");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Location X==12.500000");
    EXPECT_EQ(lines[1], "charter expresstion===7");
    EXPECT_EQ(lines[2], longText + "|end");
    EXPECT_EQ(lines[3], "");
}

TEST_F(LogTest, SinksHearLinesOnlyWhileTheirHandleLives) {
    std::vector<std::string> first, second;
    engine::LogSinkHandle keep([&](const std::string& line) { first.push_back(line); });
    {
        engine::LogSinkHandle moved([&](const std::string& line) { second.push_back(line); });
        // The registration follows the move. At the closing brace owner ends it, while moved has
        // nothing left to end.
        engine::LogSinkHandle owner = std::move(moved);
        engine::log("both");
    }
    engine::log("first only");
    EXPECT_EQ(first, (std::vector<std::string>{"both", "first only"}));
    EXPECT_EQ(second, std::vector<std::string>{"both"});

    engine::LogSinkHandle reassigned([&](const std::string& line) { second.push_back(line); });
    // Assigning an empty handle ends the registration held until now, so second stays at its one
    // entry.
    reassigned = engine::LogSinkHandle();
    engine::log("after reassignment");
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(LogTest, EveryLineIsAlsoALogEvent) {
    engine::EventRecorder events;
    engine::log("Success. Thank You");
    EXPECT_EQ(events.lines(), std::vector<std::string>{"log\tSuccess. Thank You"});
}

TEST_F(LogTest, LinesFromManyThreadsArriveWholeAndOnce) {
    std::mutex mutex;
    // A multiset keeps duplicates, so a line delivered twice raises the total instead of being
    // merged.
    std::multiset<std::string> seen;
    engine::LogSinkHandle sink([&](const std::string& line) {
        std::lock_guard lock(mutex);
        seen.insert(line);
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i)
                engine::log("thread %d line %d %s", t, i, std::string(100, 'a' + t).c_str());
        });
    }
    // Sinks come and go while others log.
    for (int i = 0; i < 100; ++i) engine::LogSinkHandle passing([](const std::string&) {});
    // After the joins no thread logs any more, so seen can be read without the mutex. Six threads
    // times 200 lines gives 1200.
    for (auto& thread : threads) thread.join();
    ASSERT_EQ(seen.size(), 1200u);
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(seen.count("thread " + std::to_string(t) + " line 199 " + std::string(100, 'a' + t)), 1u);
    }
}

TEST(EventsTest, FieldsAreJoinedWithTabs) {
    EXPECT_EQ(engine::eventFields({"effect", "Quillamore.mp3", "loop=0", "id=3"}),
              "effect\tQuillamore.mp3\tloop=0\tid=3");
    // An empty field still gets its separator, so the fields after it keep their positions.
    EXPECT_EQ(engine::eventFields({"", "b"}), "\tb");
    EXPECT_EQ(engine::eventFields({"only"}), "only");
    EXPECT_EQ(engine::eventFields({}), "");
}

TEST(EventsTest, SubscribersHearEventsInOrderUntilTheirSubscriptionEnds) {
    std::vector<std::string> heard;
    // Declared ahead of first because that callback assigns to it, but filled after first has
    // subscribed, which puts it second in delivery order.
    engine::Events::Subscription later;
    engine::Events::Subscription first =
        engine::Events::subscribe([&](std::string_view kind, std::string_view fields) {
            heard.push_back("1:" + std::string(kind) + "/" + std::string(fields));
            // Ending another subscription during a delivery: it hears nothing more, not even this one.
            later = engine::Events::Subscription();
        });
    later = engine::Events::subscribe(
        [&](std::string_view kind, std::string_view) { heard.push_back("2:" + std::string(kind)); });
    // During "flush" the first subscriber ends the second before its turn, so no "2:flush" is
    // recorded.
    engine::Events::emit("flush");
    engine::Events::emit("url", "https://example.org");
    EXPECT_EQ(heard, (std::vector<std::string>{"1:flush/", "1:url/https://example.org"}));
}

TEST(EventsTest, TheRecorderFiltersByWholeKind) {
    engine::EventRecorder events;
    // "http-done" begins with "http", so matching by prefix would return two lines where one is
    // expected.
    engine::Events::emit("http", "GET\thttp://a\ttag=");
    engine::Events::emit("http-done", "200\tok");
    engine::Events::emit("flush");
    EXPECT_EQ(events.lines("http"), std::vector<std::string>{"http\tGET\thttp://a\ttag="});
    EXPECT_EQ(events.lines("flush"), std::vector<std::string>{"flush"});
    events.clear();
    EXPECT_TRUE(events.lines().empty());
}
