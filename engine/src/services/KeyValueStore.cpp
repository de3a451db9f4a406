/*
 * Typed settings on top of a storage that may fail. Setters pass through store, which writes the
 * value and remembers it in unflushed_ until commit succeeds. When a write or commit fails, those
 * values move to kept_, which find consults before the storage, so the session still reads what it
 * wrote.
 */
#include <engine/services/Events.h>
#include <engine/services/KeyValueStore.h>
#include <engine/services/Log.h>

namespace engine {
namespace {

template <class T>
T readAs(const KeyValueStore::Value& value, bool found, const T& defaultValue) {
    // A value stored under another type counts as absent: a bool read as an integer gives the
    // default.
    if (const T* typed = std::get_if<T>(&value); found && typed) return *typed;
    return defaultValue;
}

}  // namespace

bool KeyValueStore::find(const std::string& key, Value& value) const {
    if (const auto it = kept_.find(key); it != kept_.end()) {
        value = it->second;
        return true;
    }
    return read(key, value);
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    Value value;
    const bool found = find(key, value);
    return readAs(value, found, defaultValue);
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    Events::emit("store", eventFields({key, std::to_string(value)}));
    store(key, value);
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    Value value;
    const bool found = find(key, value);
    return readAs(value, found, defaultValue);
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
    Events::emit("store", eventFields({key, value ? "true" : "false"}));
    store(key, value);
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    Value value;
    const bool found = find(key, value);
    return readAs(value, found, defaultValue);
}

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
    Events::emit("store", eventFields({key, value}));
    store(key, value);
}

void KeyValueStore::flush() {
    Events::emit("flush");
    if (commit())
        unflushed_.clear();
    else
        keepUnflushed();
}

void KeyValueStore::store(const std::string& key, Value value) {
    // A key kept here stays kept: a later write that works must not leave an older value in front.
    if (const auto it = kept_.find(key); it != kept_.end()) it->second = value;
    const bool written = write(key, value);
    // Remembered even after a successful write, since the commit can still fail. If a is written
    // and then b fails, both move to kept_.
    unflushed_.insert_or_assign(key, std::move(value));
    if (!written) keepUnflushed();
}

void KeyValueStore::keepUnflushed() {
    // Overwrites older kept values, because unflushed_ holds the latest one for each key.
    for (auto& [key, value] : unflushed_) kept_.insert_or_assign(key, std::move(value));
    unflushed_.clear();
    // One line per store, however many writes fail after the first.
    if (failureLogged_) return;
    failureLogged_ = true;
    log("KeyValueStore: %s; this session keeps what the game writes in memory", lastFailure().c_str());
}

}  // namespace engine
