#pragma once
// The key-value store in an SQLite file. Writes collect in one open transaction that flush() commits, so
// a flushed value survives the process being killed and an unflushed one does not half-survive. A file
// that is not a sound store of ours is moved aside (".damaged", numbered when taken) and the store
// starts empty; a store that cannot be opened at all keeps its values in memory. Neither is fatal.

#include <engine/services/KeyValueStore.h>

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteKeyValueStore : public KeyValueStore {
public:
    static constexpr const char* kFileName = "UserDefault.sqlite";

    explicit SqliteKeyValueStore(std::string path);
    // Commits what was written since the last flush: an orderly shutdown keeps everything.
    ~SqliteKeyValueStore() override;

    const std::string& path() const { return path_; }
    // Where a damaged file was moved, empty when the file was sound.
    const std::string& movedAsidePath() const { return movedAsidePath_; }

protected:
    bool read(const std::string& key, Value& value) const override;
    bool write(const std::string& key, const Value& value) override;
    bool commit() override;

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    enum class OpenResult { Opened, Damaged, Failed };
    // Failed leaves no database; Damaged leaves the damaged one open for moving aside.
    OpenResult open(const std::string& location, std::string& failure);
    void moveDamagedFileAside();
    bool execute(const char* sql);
    void logFailure(const char* what) const;

    std::string path_;
    std::string movedAsidePath_;
    Database db_;
    Statement select_;
    Statement upsert_;
    bool inTransaction_ = false;
};

}  // namespace engine
