#pragma once
// A key-value store in memory: nothing survives the object, flushes are only counted.

#include <engine/services/KeyValueStore.h>

#include <map>

namespace engine {

class RecordingKeyValueStore : public KeyValueStore {
public:
    const std::map<std::string, Value>& values() const { return values_; }
    int flushCount() const { return flushCount_; }

protected:
    bool read(const std::string& key, Value& value) const override;
    bool write(const std::string& key, const Value& value) override {
        values_[key] = value;
        return true;
    }
    bool commit() override {
        ++flushCount_;
        return true;
    }

private:
    std::map<std::string, Value> values_;
    int flushCount_ = 0;
};

}  // namespace engine
