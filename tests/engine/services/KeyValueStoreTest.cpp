/*
 * Checks typed key-value storage through its set, get and flush calls: the behaviour common to the
 * SQLite and recording stores, then failing writes, then what happens to SQLite files that are
 * damaged, locked or cannot be opened. Most cases work on a file in their own temporary folder and
 * read values back through the same store, a reopened one or a raw SQLite connection. Log output
 * is captured in memory, because how many lines a store reports, and what they say, is part of
 * what is tested. Declaration order matters in the tests: the log capture and folder come before
 * the store, so they outlive it.
 */
#include "CaseName.h"
#include "TempFolder.h"

#include <engine/services/EventRecorder.h>
#include <engine/services/Log.h>
#include <engine/services/RecordingKeyValueStore.h>
#include <engine/services/SqliteKeyValueStore.h>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

using engine::KeyValueStore;
using engine::SqliteKeyValueStore;
using test_support::TempFolder;

namespace {

// Captures log lines for as long as it lives and keeps them off standard error. The destructor
// switches standard error on whatever the setting was before, so an inner instance that ends early
// also ends the quiet of an outer one.
class QuietLog {
public:
    QuietLog() { engine::setLogToStandardError(false); }
    ~QuietLog() { engine::setLogToStandardError(true); }
    // A live view, not a copy: lines logged after the call show up in it too.
    const std::vector<std::string>& lines() const { return lines_; }

private:
    // Must stay declared before sink_. The sink's callback appends here, and members are destroyed
    // in reverse order, so the handle goes while the vector still exists.
    std::vector<std::string> lines_;
    engine::LogSinkHandle sink_{[this](const std::string& line) { lines_.push_back(line); }};
};

// sqlite3_open creates the file when there is none, so this also serves to build a database from
// scratch. The SQL may hold several statements separated by semicolons. A failed ASSERT leaves
// only this helper; the calling test goes on.
void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Gives an empty string when the file cannot be opened, the same as for an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of the statement, so the bytes have been handed to
// the system before a store opens the file.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A store whose writes and commits can be made to fail. A failure throws away what was written since
// the last commit, as SQLite does when it rolls a transaction back on a full disk.
class FailingStore : public KeyValueStore {
public:
    // Makes the next writes report failure. Values already committed stay; pending ones are lost.
    bool writesFail = false;
    bool commitsFail = false;

protected:
    bool read(const std::string& key, Value& value) const override {
        // A pending value hides the committed one, so a read sees the newest write even before a
        // flush.
        const auto& from = pending_.count(key) ? pending_ : committed_;
        const auto it = from.find(key);
        if (it == from.end()) return false;
        value = it->second;
        return true;
    }
    bool write(const std::string& key, const Value& value) override {
        // The refused value is not the only loss: earlier writes that had succeeded but were not
        // committed go with it. The base class has to cover for those as well.
        if (writesFail)
            pending_.clear();
        else
            pending_[key] = value;
        return !writesFail;
    }
    bool commit() override {
        if (!commitsFail) committed_.merge(pending_);
        // Emptied after a refused commit too, so nothing is left here for a later commit to retry.
        pending_.clear();
        return !commitsFail;
    }
    // The reason the tests look for in the logged line.
    std::string lastFailure() const override { return "disk full"; }

private:
    std::map<std::string, Value> committed_;
    std::map<std::string, Value> pending_;
};

// A folder whose entries cannot be added, renamed or removed, by root too: the immutable attribute
// where the file system has it, else no write permission (which stops everyone but root).
class FrozenFolder {
public:
    explicit FrozenFolder(const std::string& path) : path_(path) {
        // The descriptor stays open for the object's life, since the attribute is set and later
        // cleared through it.
        fd_ = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        // The flags are read first and only one bit is added, so the folder's other attributes
        // survive. If either call fails, immutable_ stays false and the permission change below is
        // used instead.
        if (fd_ >= 0 && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            immutable_ = ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (!immutable_) ::chmod(path.c_str(), 0555);
        // Tries to create a file rather than trusting the steps above. Root on a file system
        // without the attribute, for example, passes straight through mode 0555; the probe is then
        // created, removed again, and frozen() says false.
        const std::string probe = path + "/probe";
        const int created = ::open(probe.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        frozen_ = created < 0;
        if (created >= 0) {
            ::close(created);
            ::unlink(probe.c_str());
        }
    }
    // Has to run before the temporary folder is deleted, so declare this object after the folder.
    // The attribute is cleared before the mode is restored, because an immutable folder refuses
    // chmod.
    ~FrozenFolder() {
        int flags = 0;
        if (immutable_ && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        ::chmod(path_.c_str(), 0700);
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time and thaw the folder while the other
    // object still counts on it.
    FrozenFolder(const FrozenFolder&) = delete;
    FrozenFolder& operator=(const FrozenFolder&) = delete;
    // Check this before relying on the folder: construction does not fail when freezing was
    // impossible.
    bool frozen() const { return frozen_; }

private:
    std::string path_;
    int fd_ = -1;
    bool immutable_ = false;
    bool frozen_ = false;
};

// The behaviour every store shares, run against both implementations.
class AnyStoreTest : public ::testing::TestWithParam<std::string> {
protected:
    // Any parameter other than "sqlite" gets the recording store, so a third implementation needs
    // its own branch here as well as a name in the instantiation below.
    void SetUp() override {
        if (GetParam() == "sqlite") {
            store = std::make_unique<SqliteKeyValueStore>(folder.file(SqliteKeyValueStore::kFileName));
        } else {
            store = std::make_unique<engine::RecordingKeyValueStore>();
        }
    }

    // Members are destroyed from the last to the first: the store closes while its folder still
    // exists, and whatever it logs on the way out is still captured.
    QuietLog log;
    TempFolder folder;
    std::unique_ptr<KeyValueStore> store;
};

}  // namespace

TEST_P(AnyStoreTest, MissingKeysReadAsTheirDefaults) {
    // With no default given, a missing key reads as 0, false or the empty string, depending on the
    // getter.
    EXPECT_EQ(store->getIntegerForKey("LanguageTag"), 0);
    EXPECT_EQ(store->getIntegerForKey("LanguageTag", 10), 10);
    EXPECT_FALSE(store->getBoolForKey("IsSeTLanguageManually"));
    EXPECT_TRUE(store->getBoolForKey("IsSeTLanguageManually", true));
    EXPECT_EQ(store->getStringForKey("EmailAddress"), "");
    EXPECT_EQ(store->getStringForKey("EmailAddress", "none"), "none");
}

TEST_P(AnyStoreTest, ValuesComeBackWithTheirTypeAndOtherTypesReadAsDefaults) {
    // The smallest 32-bit int, spelled as a subtraction because 2147483648 does not fit in an int
    // before the minus sign is applied.
    store->setIntegerForKey("LanguageTag", -2147483647 - 1);
    store->setBoolForKey("IsSeTLanguageManually", true);
    // The length is explicit so the string keeps its embedded zero byte: 5 characters, the zero
    // and 4 more make 10. A store that treated text as zero-terminated would return only the first
    // 5.
    store->setStringForKey("EmailAddress", std::string("a@b.c\0tail", 10));
    store->setStringForKey("Empty", "");

    EXPECT_EQ(store->getIntegerForKey("LanguageTag", 5), -2147483647 - 1);
    EXPECT_TRUE(store->getBoolForKey("IsSeTLanguageManually"));
    EXPECT_EQ(store->getStringForKey("EmailAddress"), std::string("a@b.c\0tail", 10));
    // An empty string that was stored is a value, not a missing key, so the default must not
    // replace it.
    EXPECT_EQ(store->getStringForKey("Empty", "default"), "");
    // A key holds one typed value; asking for another type gets the default, not a reinterpretation.
    EXPECT_EQ(store->getIntegerForKey("EmailAddress", 7), 7);
    // The stored integer is not zero, so converting it to a bool would give true; false shows that
    // the default was used.
    EXPECT_FALSE(store->getBoolForKey("LanguageTag", false));
    EXPECT_EQ(store->getStringForKey("IsSeTLanguageManually", "x"), "x");

    // Overwriting with another type replaces the value.
    store->setStringForKey("LanguageTag", "8");
    // The text "8" is not parsed as a number: the integer getter returns its default 3.
    EXPECT_EQ(store->getIntegerForKey("LanguageTag", 3), 3);
    EXPECT_EQ(store->getStringForKey("LanguageTag"), "8");
}

TEST_P(AnyStoreTest, KeysAreDataNotSql) {
    const std::string keys[] = {"x'); DROP TABLE entries; --", "quote\"d", "tab\tkey", "", "ключ"};
    // Each key gets its own number, 1 to 5. All are written before any is read, so two keys that
    // collided, or a table dropped by the first key, would show up as a wrong value. The empty
    // string counts as a key like the others.
    int n = 0;
    for (const std::string& key : keys) store->setIntegerForKey(key, ++n);
    n = 0;
    for (const std::string& key : keys) EXPECT_EQ(store->getIntegerForKey(key), ++n) << key;
}

TEST_P(AnyStoreTest, WritesAndFlushesAreAnnounced) {
    // Must exist before the first write, as it is expected to hold every event from then on.
    // Fields are separated by tabs, booleans are spelled out, and a flush has no fields.
    engine::EventRecorder events;
    store->setIntegerForKey("LanguageTag", 3);
    store->setBoolForKey("IsSeTLanguageManually", true);
    store->setBoolForKey("IsLocalAppLanguage", false);
    store->setStringForKey("EmailAddress", "kid@example.org");
    store->flush();
    EXPECT_EQ(events.lines(),
              (std::vector<std::string>{"store\tLanguageTag\t3", "store\tIsSeTLanguageManually\ttrue",
                                        "store\tIsLocalAppLanguage\tfalse",
                                        "store\tEmailAddress\tkid@example.org", "flush"}));
}

// These strings are both the value SetUp branches on and the visible test names, so keep to
// characters GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Implementations, AnyStoreTest, ::testing::Values("sqlite", "recording"),
                         test_support::namedBy([](const std::string& name) { return name; }));

// What the game wrote is what it reads for the rest of the session, whatever the store could keep;
// the first failure is logged, and only that one.
TEST(KeyValueStoreFailureTest, ValuesAStoreCouldNotKeepAreReadBackForTheSession) {
    QuietLog log;
    FailingStore store;
    // Gives the store a committed 2, an old value that would wrongly reappear if the failed write
    // below were simply forgotten.
    store.setIntegerForKey("LanguageTag", 2);
    store.flush();

    // A failed write: the value, and what was written before it since the last flush.
    store.setStringForKey("EmailAddress", "kid@example.org");
    store.writesFail = true;
    // This write also wipes the pending address inside the store, although setting the address had
    // succeeded. Both reads below therefore depend on what the base class remembers.
    store.setIntegerForKey("LanguageTag", 1);
    EXPECT_EQ(store.getIntegerForKey("LanguageTag"), 1);
    EXPECT_EQ(store.getStringForKey("EmailAddress"), "kid@example.org");

    // A failed flush: everything written since the last flush that worked.
    store.writesFail = false;
    store.commitsFail = true;
    // Both writes are accepted and get lost only when the flush fails, so remembering just the
    // writes that were refused would not be enough.
    store.setBoolForKey("IsSeTLanguageManually", true);
    store.setBoolForKey("IsLocalAppLanguage", true);
    store.flush();
    EXPECT_TRUE(store.getBoolForKey("IsSeTLanguageManually"));
    EXPECT_TRUE(store.getBoolForKey("IsLocalAppLanguage"));

    // The store works again: a key kept in memory still reads its newest value.
    store.commitsFail = false;
    // The key was last remembered as 1 after its failed write. A successful write has to replace
    // that copy, or the read would return 1 instead of 8.
    store.setIntegerForKey("LanguageTag", 8);
    store.flush();
    EXPECT_EQ(store.getIntegerForKey("LanguageTag"), 8);
    // Earlier failures must not change how a key that was never written reads.
    EXPECT_EQ(store.getIntegerForKey("Missing", 4), 4);

    // One write and one flush failed, yet a single line is expected. ASSERT stops the test here if
    // there is none, before the first line is indexed.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("disk full"), std::string::npos) << log.lines()[0];
}

// The SQLite store on a data folder where nothing new can be written (its journal cannot be made):
// the language chosen now is the one read back, not the one left on disk.
TEST(KeyValueStoreFailureTest, AnSqliteWriteThatFailsIsNotUndoneByTheNextRead) {
    QuietLog log;
    TempFolder folder;
    const std::string path = folder.file(SqliteKeyValueStore::kFileName);
    SqliteKeyValueStore store(path);
    store.setIntegerForKey("LanguageTag", 2);
    store.flush();

    // A folder now occupies the name SQLite needs for its rollback journal, which blocks root too,
    // unlike a permission change. It comes after the first flush because that one has to succeed
    // and leave 2 on disk.
    std::filesystem::create_directory(path + "-journal");
    store.setIntegerForKey("LanguageTag", 1);
    store.setBoolForKey("IsSeTLanguageManually", true);
    store.flush();
    // Written after a flush that could not succeed: the store must go on accepting values and keep
    // this one as well.
    store.setStringForKey("EmailAddress", "kid@example.org");
    store.flush();

    EXPECT_EQ(store.getIntegerForKey("LanguageTag"), 1);
    EXPECT_TRUE(store.getBoolForKey("IsSeTLanguageManually"));
    EXPECT_EQ(store.getStringForKey("EmailAddress"), "kid@example.org");
    // Several operations fail above, but only the first failure is logged, and it names the file.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(path), std::string::npos) << log.lines()[0];
}

TEST(SqliteKeyValueStoreTest, ValuesSurviveReopening) {
    QuietLog log;
    TempFolder folder;
    const std::string path = folder.file("nested/UserDefault.sqlite");
    {
        // The inner scope destroys this store, and so finishes its work on the file, before the
        // second one opens it.
        SqliteKeyValueStore store(path);
        store.setStringForKey("EmailAddress", "kid@example.org");
        store.flush();
        // Written after the flush: an orderly shutdown still keeps it.
        store.setIntegerForKey("LanguageTag", 4);
    }
    SqliteKeyValueStore reopened(path);
    EXPECT_EQ(reopened.getStringForKey("EmailAddress"), "kid@example.org");
    EXPECT_EQ(reopened.getIntegerForKey("LanguageTag"), 4);
    // An empty path means the file was accepted as it was, not replaced by a new one.
    EXPECT_TRUE(reopened.movedAsidePath().empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST(SqliteKeyValueStoreTest, AFlushedValueSurvivesAKillAndAnUnflushedOneDoesNot) {
    TempFolder folder;
    const std::string path = folder.file(SqliteKeyValueStore::kFileName);
    // A separate process is needed because SIGKILL runs no destructors; a store that merely went
    // out of scope would save its unflushed values. The parent opens its own store only after the
    // child is gone, as SQLite connections must not be carried across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::setLogToStandardError(false);
        SqliteKeyValueStore store(path);
        store.setStringForKey("EmailAddress", "kept@example.org");
        store.setIntegerForKey("LanguageTag", 2);
        store.flush();
        // Replaces a flushed value, so the parent can tell the two apart: 2 if the unflushed
        // change was dropped, 9 if it leaked into the file.
        store.setIntegerForKey("LanguageTag", 9);
        store.setBoolForKey("Unflushed", true);
        kill(getpid(), SIGKILL);
        _exit(3);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Makes sure the child died from the kill itself and did not exit some other way, which would
    // prove nothing about unflushed data.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    QuietLog log;
    SqliteKeyValueStore store(path);
    EXPECT_EQ(store.getStringForKey("EmailAddress"), "kept@example.org");
    EXPECT_EQ(store.getIntegerForKey("LanguageTag"), 2);
    EXPECT_FALSE(store.getBoolForKey("Unflushed"));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST(SqliteKeyValueStoreTest, AFlushRefusedWhileAnotherReaderHoldsTheFileIsDoneByTheNextFlush) {
    QuietLog log;
    TempFolder folder;
    const std::string path = folder.file(SqliteKeyValueStore::kFileName);
    // Opened before the reader, whose query needs the entries table to be there.
    SqliteKeyValueStore store(path);
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &reader), SQLITE_OK);
    // Looks through a second connection, which sees committed data only, whereas a getter on the
    // store would also show pending values. The number comes back as text, "7" for 7. The text is
    // copied before finalize frees it, and finalize also ends the read, so the next flush is not
    // blocked.
    auto committedValue = [reader]() -> std::string {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(reader, "SELECT value FROM entries WHERE key = 'LanguageTag'", -1, &statement,
                           nullptr);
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
    // BEGIN alone takes no lock; it is the SELECT after it that leaves the reader with a shared
    // lock until COMMIT. SQLite cannot finish a commit while that lock is held.
    store.flush();
    ASSERT_EQ(sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(committedValue(), "none");
    EXPECT_FALSE(log.lines().empty()) << "the refused flush is reported";

    // Nothing is set between the two flushes, so 7 can reach the file only if the refused flush
    // left it pending.
    store.flush();
    EXPECT_EQ(committedValue(), "7");
    // A further ordinary round shows that writing still works after the retry.
    store.setIntegerForKey("LanguageTag", 8);
    store.flush();
    EXPECT_EQ(committedValue(), "8");
    sqlite3_close(reader);
}

TEST(SqliteKeyValueStoreTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        // Called with a path where no file exists yet; it has to leave one there that the store
        // must refuse.
        std::function<void(const std::string&)> damage;
    };
    const Case cases[] = {
        {"not a database", [](const std::string& p) { writeFile(p, std::string(3000, 'Q') + "garbage"); }},
        {"someone else's database",
         [](const std::string& p) {
             runSql(p, "CREATE TABLE settings(name, value); INSERT INTO settings VALUES(1, 2)");
         }},
        {"our table with other columns",
         [](const std::string& p) { runSql(p, "CREATE TABLE entries(key TEXT PRIMARY KEY, value)"); }},
        // INSERT OR REPLACE would append to these, and reads would keep returning the oldest row.
        {"our columns without a primary key",
         [](const std::string& p) {
             runSql(p,
                    "CREATE TABLE entries(key TEXT NOT NULL, type TEXT NOT NULL, value);"
                    "INSERT INTO entries VALUES('LanguageTag', 'integer', 3)");
         }},
        {"our columns without their constraints",
         [](const std::string& p) { runSql(p, "CREATE TABLE entries(key, type, value)"); }},
        {"a page overwritten",
         [](const std::string& p) {
             {
                 // Closed by its own scope before the bytes are read. No flush is needed, since
                 // destroying the store keeps what was written.
                 SqliteKeyValueStore store(p);
                 // 2000 values of 50 bytes are 100,000 bytes before any overhead, more than 24
                 // blocks of 4096, so the file is large enough to damage in the middle.
                 for (int i = 0; i < 2000; ++i)
                     store.setStringForKey("key" + std::to_string(i), std::string(50, 'v'));
             }
             // A sound file at first; then one b-tree page of it turns to noise.
             std::string bytes = readFile(p);
             // More than 16,384 bytes are required because the noise ends at that offset.
             ASSERT_GT(bytes.size(), 4u * 4096);
             // Overwrites bytes 12,288 to 16,383. The start of the file stays intact, so it still
             // looks like a database and the damage cannot be seen from its header.
             std::fill(bytes.begin() + 3 * 4096, bytes.begin() + 4 * 4096, '\xAB');
             writeFile(p, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.file(SqliteKeyValueStore::kFileName);
        {
            // Confined to its own scope so that lines logged while preparing the file are not
            // counted below, and so that its destructor has run before the next capture silences
            // standard error again.
            QuietLog setupLog;
            c.damage(path);
        }
        // Taken before the store opens the file, for comparison with the copy that was moved
        // aside.
        const std::string damagedBytes = readFile(path);

        QuietLog log;
        {
            SqliteKeyValueStore store(path);
            EXPECT_EQ(store.movedAsidePath(), path + ".damaged");
            // In the overwritten-page case this key existed in the old file; reading the default
            // shows that nothing was carried over.
            EXPECT_EQ(store.getStringForKey("key1", "empty"), "empty");
            store.setIntegerForKey("LanguageTag", 5);
            store.flush();
        }
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("damaged"), std::string::npos) << log.lines()[0];
        // The old file must be kept byte for byte, so that nothing in it is lost by moving it.
        EXPECT_EQ(readFile(path + ".damaged"), damagedBytes);
        // The replacement has to pass the same checks when opened: the value is there and the log
        // count stays at one.
        SqliteKeyValueStore reopened(path);
        EXPECT_EQ(reopened.getIntegerForKey("LanguageTag"), 5);
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST(SqliteKeyValueStoreTest, RowsOfAnotherShapeInOurTableReadAsDefaults) {
    QuietLog log;
    TempFolder folder;
    const std::string path = folder.file(SqliteKeyValueStore::kFileName);
    // Our table as we make it, with values of the wrong kind: the file passes as ours, its rows do not.
    runSql(path,
           "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
           "INSERT INTO entries VALUES('LanguageTag', '', 3), ('EmailAddress', 'string', NULL),"
           "('Muted', 'bool', 'yes'), ('Stars', 'integer', 99999999999)");
    SqliteKeyValueStore store(path);
    EXPECT_TRUE(store.movedAsidePath().empty());
    EXPECT_EQ(store.getIntegerForKey("LanguageTag", 11), 11);
    // A NULL marked as a string reads as missing, not as an empty string.
    EXPECT_EQ(store.getStringForKey("EmailAddress", "none"), "none");
    EXPECT_TRUE(store.getBoolForKey("Muted", true));
    // 99999999999 is above 2147483647, the largest 32-bit int. Keeping only its low 32 bits would
    // give 1215752191; the expected answer is the default 4.
    EXPECT_EQ(store.getIntegerForKey("Stars", 4), 4);
}

// A damaged file that can be neither renamed nor removed leaves the store in memory, and the log says
// why it could not be opened.
TEST(SqliteKeyValueStoreTest, ADamagedFileStuckInAFrozenFolderIsReportedWithItsReason) {
    QuietLog log;
    TempFolder folder;
    const std::string path = folder.file(SqliteKeyValueStore::kFileName);
    writeFile(path, std::string(3000, 'Q') + "garbage");
    // Frozen only once the damaged file is in place, and declared after the folder so that it
    // thaws before the folder is cleaned up.
    const FrozenFolder frozen(folder.path().string());
    if (!frozen.frozen()) GTEST_SKIP() << "no way to stop changes to a folder here";

    SqliteKeyValueStore store(path);
    store.setIntegerForKey("LanguageTag", 5);
    EXPECT_EQ(store.getIntegerForKey("LanguageTag"), 5);
    EXPECT_TRUE(store.movedAsidePath().empty());
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines()[0];
    // Empty brackets would mean that a reason was announced but left blank.
    EXPECT_EQ(line.find("()"), std::string::npos) << line;
    EXPECT_NE(line.find("damaged"), std::string::npos) << line;
    // The folder's refusal: immutable (root) or without write permission (anyone else).
    const bool saysWhy = line.find(std::strerror(EPERM)) != std::string::npos ||
                         line.find(std::strerror(EACCES)) != std::string::npos;
    EXPECT_TRUE(saysWhy) << line;
}

TEST(SqliteKeyValueStoreTest, AMovedAsideNameAlreadyTakenGetsANumber) {
    QuietLog log;
    TempFolder folder;
    const std::string path = folder.file(SqliteKeyValueStore::kFileName);
    // With .damaged and .damaged.1 both taken, the next free name is .damaged.2. The files already
    // there must keep their contents.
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
    // SQLite itself treats a file of zero bytes as a valid empty database.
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
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("in memory"), std::string::npos) << log.lines()[0];
    store.setIntegerForKey("LanguageTag", 6);
    // There is no file behind this store, so the flush must not disturb the value held in memory.
    store.flush();
    EXPECT_EQ(store.getIntegerForKey("LanguageTag"), 6);
    EXPECT_TRUE(std::filesystem::is_directory(folder.file(SqliteKeyValueStore::kFileName)));
}
