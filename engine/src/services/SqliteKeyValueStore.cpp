/*
 * Stores int, bool and string values in one SQLite table through two prepared statements, one for
 * lookup and one for insert-or-replace. Opening checks the file first: a damaged one is moved
 * aside and opening is tried once more, and if no file can be used an in-memory database takes its
 * place. A successful open leaves a transaction running, so writes gather in it until commit()
 * ends it and begins the next; the destructor commits what is still pending. The statements belong
 * to the connection, so they are released before it wherever it is replaced or closed.
 */
#include <engine/services/Log.h>
#include <engine/services/SqliteKeyValueStore.h>

#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The value column has no declared type, so SQLite stores what was bound without converting it:
// the string "12" stays text, which read() relies on when it compares the storage class with the
// type name.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";

// Unreadable is a problem of access (permissions, a folder in the way), not of the file's contents.
enum class Health { Sound, Damaged, Unreadable };

// Finalizes the statement on every way out of the scope; for a statement that was never prepared
// the pointer is null, which sqlite3_finalize ignores.
struct StatementGuard {
    sqlite3_stmt* statement = nullptr;
    ~StatementGuard() { sqlite3_finalize(statement); }
};

// Every row of a one-column query; rc is SQLITE_DONE when the query ran through.
std::vector<std::string> queryColumn(sqlite3* db, const char* sql, int column, int& rc) {
    std::vector<std::string> rows;
    StatementGuard guard;
    rc = sqlite3_prepare_v2(db, sql, -1, &guard.statement, nullptr);
    if (rc != SQLITE_OK) return rows;
    // Ends with rc holding the first code that is not a row. Rows gathered before an error are
    // still returned, so callers must test rc before they trust the list.
    while ((rc = sqlite3_step(guard.statement)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(guard.statement, column);
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    return rows;
}

// Extended result codes keep the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff
// is 11, SQLITE_CORRUPT. Everything else, a busy file included, counts as Unreadable, so a file
// that is merely locked is not moved away.
Health healthOfFailure(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Health::Damaged : Health::Unreadable;
}

// Sound: readable, passes the quick check, and holds either nothing yet or exactly our table.
Health checkHealth(sqlite3* db) {
    int rc = SQLITE_OK;
    const auto check = queryColumn(db, "PRAGMA quick_check", 0, rc);
    if (rc != SQLITE_DONE) return healthOfFailure(rc);
    // A passing check yields the single row "ok"; otherwise the rows describe the problems found.
    if (check != std::vector<std::string>{"ok"}) return Health::Damaged;
    // Leaves out SQLite's own objects, such as the automatic index behind the TEXT primary key;
    // with it in the list our own file would not match. The underscore is escaped because LIKE
    // treats it as a wildcard.
    const auto objects = queryColumn(
        db, "SELECT type || ' ' || name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", 0,
        rc);
    if (rc != SQLITE_DONE) return healthOfFailure(rc);
    if (objects.empty()) return Health::Sound;
    if (objects != std::vector<std::string>{"table entries"}) return Health::Damaged;
    // Column 1 of table_info is the column name. Names and their order must match, while declared
    // types and constraints are not compared.
    const auto columns = queryColumn(db, "PRAGMA table_info(entries)", 1, rc);
    if (rc != SQLITE_DONE) return healthOfFailure(rc);
    if (columns != std::vector<std::string>{"key", "type", "value"}) return Health::Damaged;
    return Health::Sound;
}

// With "a.damaged" and "a.damaged.1" taken, the answer is "a.damaged.2". symlink_status does not
// follow links, so a dangling link counts as taken too.
std::string firstFreeName(const std::string& base) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(base, error))) return base;
    for (int n = 1;; ++n) {
        std::string candidate = base + "." + std::to_string(n);
        if (!fs::exists(fs::symlink_status(candidate, error))) return candidate;
    }
}

// The cases follow the order of the alternatives in Value, so reordering them there must be
// matched here. The names are stored in the file and compared by read(); renaming one makes
// existing entries of that type unreadable.
const char* typeName(const KeyValueStore::Value& value) {
    switch (value.index()) {
        case 0:
            return "integer";
        case 1:
            return "bool";
        default:
            return "string";
    }
}

}  // namespace

void SqliteKeyValueStore::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SqliteKeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteKeyValueStore::SqliteKeyValueStore(std::string path) : path_(std::move(path)) {
    std::error_code error;
    // An error here is not reported on its own: if the folder is missing, opening the file fails
    // next and takes the in-memory path.
    if (const fs::path parent = fs::path(path_).parent_path(); !parent.empty())
        fs::create_directories(parent, error);

    std::string failure;
    OpenResult result = open(path_, failure);
    if (result == OpenResult::Damaged) {
        moveDamagedFileAside();
        result = open(path_, failure);
    }
    if (result != OpenResult::Opened) {
        log("UserDefault: cannot open %s (%s); values are kept in memory only", path_.c_str(),
            failure.c_str());
        open(":memory:", failure);
    }
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    // Autocommit is off while a transaction is open, so this saves the writes made since the last
    // commit. It has to come before the connection closes, which would roll them back.
    if (db_ && !sqlite3_get_autocommit(db_.get())) execute("COMMIT");
    select_.reset();
    upsert_.reset();
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::open(const std::string& location, std::string& failure) {
    select_.reset();
    upsert_.reset();
    inTransaction_ = false;
    db_.reset();
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(location.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Takes ownership before rc is looked at: SQLite usually hands out a handle even when opening
    // fails, and it must be closed and holds the error message.
    db_.reset(raw);
    auto fail = [&] {
        // The message belongs to the connection, so it is copied before the connection is closed
        // below.
        failure = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc);
        select_.reset();
        upsert_.reset();
        db_.reset();
        return OpenResult::Failed;
    };
    // Unopenable (no folder, no permission) is not damage: nothing gets moved.
    if (rc != SQLITE_OK) return fail();
    // Checked before the schema runs, because CREATE TABLE IF NOT EXISTS would otherwise add our
    // table to a database that belongs to something else.
    switch (checkHealth(db_.get())) {
        case Health::Sound:
            break;
        case Health::Damaged:
            return OpenResult::Damaged;
        case Health::Unreadable:
            return fail();
    }

    sqlite3_stmt* statement = nullptr;
    if (sqlite3_exec(db_.get(), kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    if (sqlite3_prepare_v2(db_.get(), "SELECT type, value FROM entries WHERE key = ?1", -1, &statement,
                           nullptr) != SQLITE_OK)
        return fail();
    select_.reset(statement);
    if (sqlite3_prepare_v2(db_.get(), "INSERT OR REPLACE INTO entries(key, type, value) VALUES(?1, ?2, ?3)",
                           -1, &statement, nullptr) != SQLITE_OK)
        return fail();
    upsert_.reset(statement);
    // A plain BEGIN is deferred: it takes no file lock until the first statement reads or writes.
    if (sqlite3_exec(db_.get(), "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    inTransaction_ = true;
    return OpenResult::Opened;
}

void SqliteKeyValueStore::moveDamagedFileAside() {
    select_.reset();
    upsert_.reset();
    // Closed before the rename, so that no connection goes on using the file under its new name.
    db_.reset();
    const std::string target = firstFreeName(path_ + ".damaged");
    std::error_code error;
    fs::rename(path_, target, error);
    if (error) {
        // Renaming failed (read-only folder?): removing is the only way to start afresh.
        fs::remove(path_, error);
        log("UserDefault: %s is damaged and could not be moved aside; starting with an empty store",
            path_.c_str());
    } else {
        movedAsidePath_ = target;
        log("UserDefault: %s is damaged; moved it to %s and started with an empty store", path_.c_str(),
            target.c_str());
    }
    // A journal left by the damaged file must not be replayed into the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (!fs::exists(path_ + suffix, error)) continue;
        // SQLite finds these files by the database's name plus the suffix, so "a-wal" becomes
        // "a.damaged-wal" and stays paired with the moved file.
        fs::rename(path_ + suffix, target + suffix, error);
        if (error) fs::remove(path_ + suffix, error);
    }
}

bool SqliteKeyValueStore::execute(const char* sql) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    logFailure(sql);
    return false;
}

void SqliteKeyValueStore::logFailure(const char* what) const {
    log("UserDefault: %s failed on %s (%s)", what, path_.c_str(),
        db_ ? sqlite3_errmsg(db_.get()) : "no database");
}

// Returns false and leaves value untouched when the key is missing, the type name and storage
// class disagree, or an integer does not fit an int.
bool SqliteKeyValueStore::read(const std::string& key, Value& value) const {
    if (!select_) return false;
    sqlite3_stmt* statement = select_.get();
    // A statement that has been stepped must be reset before new values can be bound.
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bool found = false;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        // A foreign file with our columns but no NOT NULL constraint may hold a null type.
        const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const std::string type = typeText ? typeText : "";
        const int storage = sqlite3_column_type(statement, 1);
        if ((type == "integer" || type == "bool") && storage == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(statement, 1);
            if (type == "bool") {
                value = number != 0;
                // With a 32-bit int, a stored 3000000000 is above 2147483647 and counts as not
                // found instead of being cut down to a wrong number.
                found = true;
            } else if (number >= std::numeric_limits<int>::min() &&
                       number <= std::numeric_limits<int>::max()) {
                value = static_cast<int>(number);
                found = true;
            }
        } else if (type == "string" && storage == SQLITE_TEXT) {
            // The length comes from sqlite3_column_bytes, so a string with embedded zero bytes
            // comes back whole.
            const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, 1));
            value =
                std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 1)));
            found = true;
        }
    }
    // A SELECT left standing on its row would keep its read lock beyond the next COMMIT.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return found;
}

// Replaces any earlier entry for the key, its type included. True means the row is in the open
// transaction; it reaches the file with the next commit.
bool SqliteKeyValueStore::write(const std::string& key, const Value& value) {
    if (!upsert_) return false;
    sqlite3_stmt* statement = upsert_.get();
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // typeName() returns string literals, which outlive the statement, so SQLite need not copy
    // this one as it does the key and the text.
    sqlite3_bind_text(statement, 2, typeName(value), -1, SQLITE_STATIC);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, 3, *number);
    } else if (const bool* flag = std::get_if<bool>(&value)) {
        sqlite3_bind_int(statement, 3, *flag ? 1 : 0);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    const bool written = sqlite3_step(statement) == SQLITE_DONE;
    if (!written) logFailure("write");
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return written;
}

bool SqliteKeyValueStore::commit() {
    if (!db_) return false;
    // A refused COMMIT (another reader holds the file) leaves the transaction open: the next flush
    // retries it rather than losing every later write to a transaction nobody commits.
    const bool committed = sqlite3_get_autocommit(db_.get()) || execute("COMMIT");
    // After a refused COMMIT the transaction may still be open, and a second BEGIN would be an
    // error. If SQLite has rolled it back instead, a new one begins below and the result is still
    // false.
    if (!committed) {
        inTransaction_ = !sqlite3_get_autocommit(db_.get());
        if (inTransaction_) return false;
    }
    inTransaction_ = execute("BEGIN");
    return committed;
}

}  // namespace engine
