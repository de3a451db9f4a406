#pragma once
// Typed values by key, persisted on flush(). A missing key, or one holding another type, reads as the
// default. The public calls emit the "store" and "flush" events; implementations keep the values.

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
    // Each false when the value or the flush could not be kept.
    virtual bool write(const std::string& key, const Value& value) = 0;
    virtual bool commit() = 0;
};

}  // namespace engine
