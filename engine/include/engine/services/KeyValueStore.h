#pragma once
// Typed values by key, persisted on flush(). A missing key, or one holding another type, reads as the
// default. The public calls emit the "store" and "flush" events; implementations keep the values.
//
// A write or flush that fails (a full or read-only data folder) must not undo what the game just
// chose: every value the implementation could not keep is held here and read back from here for
// the rest of the session, and the first failure is logged once.

#include <map>
#include <string>
#include <variant>

namespace engine {

class KeyValueStore {
public:
    using Value = std::variant<int, bool, std::string>;

    virtual ~KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    void setIntegerForKey(const std::string& key, int value);
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    void setBoolForKey(const std::string& key, bool value);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    void setStringForKey(const std::string& key, const std::string& value);
    void flush();

protected:
    KeyValueStore() = default;

    // False when the key is missing; value is then left alone.
    virtual bool read(const std::string& key, Value& value) const = 0;
    // False when the value could not be written. A failure may also have lost what was written since
    // the last commit: the base keeps all of it.
    virtual bool write(const std::string& key, const Value& value) = 0;
    // False when what was written since the last commit could not be made to last.
    virtual bool commit() = 0;
    // Why the last write or commit failed, for the log line.
    virtual std::string lastFailure() const { return "unknown failure"; }

private:
    bool find(const std::string& key, Value& value) const;
    void store(const std::string& key, Value value);
    void keepUnflushed();

    std::map<std::string, Value> unflushed_;  // written since the last commit that worked
    std::map<std::string, Value> kept_;       // lost by the implementation: read from here
    bool failureLogged_ = false;
};

}  // namespace engine
