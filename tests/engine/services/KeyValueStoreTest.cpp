/*
 * Checks key-value stores at two levels. A parameterised suite runs the shared behaviour (typed
 * values, defaults, announcements) against the SQLite store and the in-memory recording one. The
 * remaining tests work on the SQLite file itself: they prepare it on disk, open a store on it,
 * then check values, the log and the files left behind. Two rules run through them: a flush is
 * what makes a value survive a kill, and a file the store cannot use is moved aside, not deleted.
 */
#include "CaseName.h"
#include "TempFolder.h"

#include <engine/services/EventRecorder.h>
#include <engine/services/Log.h>
#include <engine/services/RecordingKeyValueStore.h>
#include <engine/services/SqliteKeyValueStore.h>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <memory>

using engine::KeyValueStore;
using engine::SqliteKeyValueStore;
using test_support::TempFolder;

namespace {

// Silences standard error and collects log lines for as long as it lives. Its destructor switches
// standard error back on whatever the state was before, so two of these should not overlap.
class QuietLog {
public:
    QuietLog() { engine::setLogToStandardError(false); }
    ~QuietLog() { engine::setLogToStandardError(true); }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    // Declared after the vector it fills: the sink is set up once the vector exists and removed
    // before the vector is destroyed.
    engine::LogSinkHandle sink_{[this](const std::string& line) { lines_.push_back(line); }};
};

// Works through a connection of its own, without the store. A failed ASSERT leaves only this
// helper, not the test that called it.
void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A missing file reads as an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The unnamed stream closes at the end of the statement, so the bytes are in the file before
// anyone opens it again.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The behaviour every store shares, run against both implementations.
class AnyStoreTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // Any parameter other than "sqlite" selects the recording store, so a third implementation
        // needs a branch here as well as a name in the list of values.
        if (GetParam() == "sqlite") {
            store = std::make_unique<SqliteKeyValueStore>(folder.file(SqliteKeyValueStore::kFileName));
        } else {
            store = std::make_unique<engine::RecordingKeyValueStore>();
        }
    }

    QuietLog log;
    TempFolder folder;
    // Declared last so that it is destroyed first, while its folder and the quiet log are still
    // there.
    std::unique_ptr<KeyValueStore> store;
};

}  // namespace

// Each key is read twice with different defaults. The second read would fail if the first had
// stored its default.
TEST_P(AnyStoreTest, MissingKeysReadAsTheirDefaults) {
    EXPECT_EQ(store->getIntegerForKey("LanguageTag"), 0);
    EXPECT_EQ(store->getIntegerForKey("LanguageTag", 10), 10);
    EXPECT_FALSE(store->getBoolForKey("IsSeTLanguageManually"));
    EXPECT_TRUE(store->getBoolForKey("IsSeTLanguageManually", true));
    EXPECT_EQ(store->getStringForKey("EmailAddress"), "");
    EXPECT_EQ(store->getStringForKey("EmailAddress", "none"), "none");
}

TEST_P(AnyStoreTest, ValuesComeBackWithTheirTypeAndOtherTypesReadAsDefaults) {
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest int cannot be
    // spelled as one literal.
    store->setIntegerForKey("LanguageTag", -2147483647 - 1);
    store->setBoolForKey("IsSeTLanguageManually", true);
    store->setStringForKey("EmailAddress", std::string("a@b.c\0tail", 10));
    store->setStringForKey("Empty", "");

    EXPECT_EQ(store->getIntegerForKey("LanguageTag", 5), -2147483647 - 1);
    EXPECT_TRUE(store->getBoolForKey("IsSeTLanguageManually"));
    EXPECT_EQ(store->getStringForKey("EmailAddress"), std::string("a@b.c\0tail", 10));
    // A stored empty string is a value, not a missing key, so the default must not replace it.
    EXPECT_EQ(store->getStringForKey("Empty", "default"), "");
    // A key holds one typed value; asking for another type gets the default, not a reinterpretation.
    EXPECT_EQ(store->getIntegerForKey("EmailAddress", 7), 7);
    EXPECT_FALSE(store->getBoolForKey("LanguageTag", false));
    EXPECT_EQ(store->getStringForKey("IsSeTLanguageManually", "x"), "x");

    // Overwriting with another type replaces the value.
    store->setStringForKey("LanguageTag", "8");
    // The text "8" is not parsed into a number: the integer is gone and the default 3 comes back.
    EXPECT_EQ(store->getIntegerForKey("LanguageTag", 3), 3);
    EXPECT_EQ(store->getStringForKey("LanguageTag"), "8");
}

TEST_P(AnyStoreTest, KeysAreDataNotSql) {
    const std::string keys[] = {"x'); DROP TABLE entries; --", "quote\"d", "tab\tkey", "", "ключ"};
    int n = 0;
    // Each key gets its own number, 1 to 5, and all are written before any is read. Two keys
    // treated as one, or a table dropped by the first key, would show in the second loop.
    for (const std::string& key : keys) store->setIntegerForKey(key, ++n);
    n = 0;
    for (const std::string& key : keys) EXPECT_EQ(store->getIntegerForKey(key), ++n) << key;
}

TEST_P(AnyStoreTest, WritesAndFlushesAreAnnounced) {
    engine::EventRecorder events;
    store->setIntegerForKey("LanguageTag", 3);
    store->setBoolForKey("IsSeTLanguageManually", true);
    store->setBoolForKey("IsLocalAppLanguage", false);
    store->setStringForKey("EmailAddress", "kid@example.org");
    store->flush();
    // The full list in order: each write is announced when it is made, ahead of the flush, with
    // booleans spelled as words.
    EXPECT_EQ(events.lines(),
              (std::vector<std::string>{"store\tLanguageTag\t3", "store\tIsSeTLanguageManually\ttrue",
                                        "store\tIsLocalAppLanguage\tfalse",
                                        "store\tEmailAddress\tkid@example.org", "flush"}));
}

INSTANTIATE_TEST_SUITE_P(Implementations, AnyStoreTest, ::testing::Values("sqlite", "recording"),
                         test_support::namedBy([](const std::string& name) { return name; }));

TEST(SqliteKeyValueStoreTest, ValuesSurviveReopening) {
    QuietLog log;
    TempFolder folder;
    const std::string path = folder.file("nested/UserDefault.sqlite");
    {
        // The inner block ends the store's life, so the later store reads the file and not shared
        // memory.
        SqliteKeyValueStore store(path);
        store.setStringForKey("EmailAddress", "kid@example.org");
        store.flush();
        // Written after the flush: an orderly shutdown still keeps it.
        store.setIntegerForKey("LanguageTag", 4);
    }
    SqliteKeyValueStore reopened(path);
    EXPECT_EQ(reopened.getStringForKey("EmailAddress"), "kid@example.org");
    EXPECT_EQ(reopened.getIntegerForKey("LanguageTag"), 4);
    EXPECT_TRUE(reopened.movedAsidePath().empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST(SqliteKeyValueStoreTest, AFlushedValueSurvivesAKillAndAnUnflushedOneDoesNot) {
    TempFolder folder;
    const std::string path = folder.file(SqliteKeyValueStore::kFileName);
    // Forks before any store is open, because an SQLite connection must not be carried across a
    // fork. The child opens its own, and the parent opens the file only after the child is dead.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::setLogToStandardError(false);
        SqliteKeyValueStore store(path);
        store.setStringForKey("EmailAddress", "kept@example.org");
        store.setIntegerForKey("LanguageTag", 2);
        store.flush();
        // Overwrites a flushed value without flushing again, so the parent must find the 2 and not
        // the 9.
        store.setIntegerForKey("LanguageTag", 9);
        store.setBoolForKey("Unflushed", true);
        // SIGKILL cannot be caught and runs no destructors, so the orderly shutdown that would
        // save the last writes does not happen.
        kill(getpid(), SIGKILL);
        _exit(3);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The signal number means something only if the child was ended by a signal, so this is
    // checked first.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    QuietLog log;
    SqliteKeyValueStore store(path);
    EXPECT_EQ(store.getStringForKey("EmailAddress"), "kept@example.org");
    EXPECT_EQ(store.getIntegerForKey("LanguageTag"), 2);
    EXPECT_FALSE(store.getBoolForKey("Unflushed"));
    // Picking up after a kill is normal and not logged. The message after << is evaluated only
    // when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST(SqliteKeyValueStoreTest, AFlushRefusedWhileAnotherReaderHoldsTheFileIsDoneByTheNextFlush) {
    QuietLog log;
    TempFolder folder;
    const std::string path = folder.file(SqliteKeyValueStore::kFileName);
    SqliteKeyValueStore store(path);
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &reader), SQLITE_OK);
    // Reads through the second connection, which sees only what the store has committed. "none"
    // means that there is no such row.
    auto committedValue = [reader]() -> std::string {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(reader, "SELECT value FROM entries WHERE key = 'LanguageTag'", -1, &statement,
                           nullptr);
        // The text belongs to the statement and dies with it, so it is copied into a string before
        // the finalize. Finalizing also ends the read, which would otherwise stand in the way of
        // the store's next commit.
        std::string value = sqlite3_step(statement) == SQLITE_ROW
                                ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                                : "none";
        sqlite3_finalize(statement);
        return value;
    };

    store.setIntegerForKey("LanguageTag", 7);
    // A reader in the middle of a transaction keeps the commit from taking the file.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM entries", nullptr, nullptr, nullptr),
              SQLITE_OK);
    store.flush();
    // Ends the reader's transaction and gives up its lock on the file; the next flush would be
    // refused too without this.
    ASSERT_EQ(sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(committedValue(), "none");
    EXPECT_FALSE(log.lines().empty()) << "the refused flush is reported";

    // The value is not set again: the refused flush kept it, and this one commits it. The 8 that
    // follows shows that the store is back to normal after the retry.
    store.flush();
    EXPECT_EQ(committedValue(), "7");
    store.setIntegerForKey("LanguageTag", 8);
    store.flush();
    EXPECT_EQ(committedValue(), "8");
    sqlite3_close(reader);
}

TEST(SqliteKeyValueStoreTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> damage;
    };
    // Ordered from plain to subtle: the first is no database at all, the next two are sound
    // databases with the wrong tables, and the last has an intact first page with damage further
    // in.
    const Case cases[] = {
        {"not a database", [](const std::string& p) { writeFile(p, std::string(3000, 'Q') + "garbage"); }},
        {"someone else's database",
         [](const std::string& p) {
             runSql(p, "CREATE TABLE settings(name, value); INSERT INTO settings VALUES(1, 2)");
         }},
        {"our table with other columns",
         [](const std::string& p) { runSql(p, "CREATE TABLE entries(key TEXT PRIMARY KEY, value)"); }},
        {"a page overwritten",
         [](const std::string& p) {
             {
                 SqliteKeyValueStore store(p);
                 // 2000 values of 50 bytes make at least 100,000 bytes, well beyond the 16,384 of
                 // the four pages needed below.
                 for (int i = 0; i < 2000; ++i)
                     store.setStringForKey("key" + std::to_string(i), std::string(50, 'v'));
             }
             // A sound file at first; then one b-tree page of it turns to noise.
             std::string bytes = readFile(p);
             ASSERT_GT(bytes.size(), 4u * 4096);
             // Overwrites bytes 12,288 to 16,383, the fourth page of 4096. The file header in the
             // first page stays intact, so a look at the header alone would not find this.
             std::fill(bytes.begin() + 3 * 4096, bytes.begin() + 4 * 4096, '\xAB');
             writeFile(p, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.file(SqliteKeyValueStore::kFileName);
        {
            // The last case opens a store while doing its damage, so that log is kept apart. The
            // block also ends this QuietLog before the next begins, since its destructor turns
            // standard error back on.
            QuietLog setupLog;
            c.damage(path);
        }
        // Taken before the store sees the file, so the later comparison proves that the moved file
        // is the damaged one, byte for byte.
        const std::string damagedBytes = readFile(path);

        QuietLog log;
        {
            SqliteKeyValueStore store(path);
            EXPECT_EQ(store.movedAsidePath(), path + ".damaged");
            // In the last case "key1" was really stored once; nothing is rescued from a damaged
            // file.
            EXPECT_EQ(store.getStringForKey("key1", "empty"), "empty");
            store.setIntegerForKey("LanguageTag", 5);
            store.flush();
        }
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("damaged"), std::string::npos) << log.lines()[0];
        EXPECT_EQ(readFile(path + ".damaged"), damagedBytes);
        // The replacement file must be sound: it opens with the new value and adds no second log
        // line.
        SqliteKeyValueStore reopened(path);
        EXPECT_EQ(reopened.getIntegerForKey("LanguageTag"), 5);
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST(SqliteKeyValueStoreTest, RowsOfAnotherShapeInOurTableReadAsDefaults) {
    QuietLog log;
    TempFolder folder;
    const std::string path = folder.file(SqliteKeyValueStore::kFileName);
    // Our columns without their constraints: the file passes as ours, its rows do not.
    runSql(path,
           "CREATE TABLE entries(key, type, value);"
           "INSERT INTO entries VALUES('LanguageTag', NULL, 3), ('EmailAddress', 'string', NULL),"
           "('Muted', 'bool', 'yes'), ('Stars', 'integer', 99999999999)");
    // Each row is wrong in its own way: no type, no value, text where a boolean belongs, and
    // 99999999999, which is beyond the largest int, 2147483647. That last one must give the
    // default and not a cut-off number.
    SqliteKeyValueStore store(path);
    EXPECT_EQ(store.getIntegerForKey("LanguageTag", 11), 11);
    EXPECT_EQ(store.getStringForKey("EmailAddress", "none"), "none");
    EXPECT_TRUE(store.getBoolForKey("Muted", true));
    EXPECT_EQ(store.getIntegerForKey("Stars", 4), 4);
}

TEST(SqliteKeyValueStoreTest, AMovedAsideNameAlreadyTakenGetsANumber) {
    QuietLog log;
    TempFolder folder;
    const std::string path = folder.file(SqliteKeyValueStore::kFileName);
    // With ".damaged" and ".damaged.1" both taken, the next free name is ".damaged.2". Earlier
    // victims keep their contents, so repeated damage does not overwrite older evidence.
    writeFile(path + ".damaged", "first");
    writeFile(path + ".damaged.1", "second");
    writeFile(path, "third, also garbage, and long enough to be read as a header ......................");
    SqliteKeyValueStore store(path);
    EXPECT_EQ(store.movedAsidePath(), path + ".damaged.2");
    EXPECT_EQ(readFile(path + ".damaged"), "first");
    EXPECT_EQ(readFile(path + ".damaged.1"), "second");
    EXPECT_EQ(readFile(path + ".damaged.2").substr(0, 5), "third");
}

TEST(SqliteKeyValueStoreTest, AnEmptyFileIsANewStoreNotADamagedOne) {
    QuietLog log;
    TempFolder folder;
    const std::string path = folder.file(SqliteKeyValueStore::kFileName);
    // SQLite accepts a file of zero bytes as an empty database, so there is nothing to rescue and
    // nothing to report.
    writeFile(path, "");
    SqliteKeyValueStore store(path);
    EXPECT_TRUE(store.movedAsidePath().empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST(SqliteKeyValueStoreTest, AStoreThatCannotBeOpenedKeepsValuesInMemory) {
    QuietLog log;
    TempFolder folder;
    // A folder where the file should be: it cannot be opened, and it must not be moved away either.
    std::filesystem::create_directory(folder.file(SqliteKeyValueStore::kFileName));
    SqliteKeyValueStore store(folder.file(SqliteKeyValueStore::kFileName));
    // Exactly one line, written while opening, tells that values will not be saved.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("in memory"), std::string::npos) << log.lines()[0];
    store.setIntegerForKey("LanguageTag", 6);
    // With no file behind it, the flush must neither fail the caller nor drop the value, which is
    // still read back below.
    store.flush();
    EXPECT_EQ(store.getIntegerForKey("LanguageTag"), 6);
    EXPECT_TRUE(std::filesystem::is_directory(folder.file(SqliteKeyValueStore::kFileName)));
}
