/*
 * Typed access on top of read, write and commit. Getters fall back to the caller's default, and
 * setters emit an event before they write.
 */
#include <engine/services/Events.h>
#include <engine/services/KeyValueStore.h>

namespace engine {
namespace {

// No conversion takes place: an int 1 read as a bool gives the default. found is tested too,
// because a Value that read left untouched holds its first alternative, which could pass for a
// stored one.
template <class T>
T readAs(const KeyValueStore::Value& value, bool found, const T& defaultValue) {
    if (const T* typed = std::get_if<T>(&value); found && typed) return *typed;
    return defaultValue;
}

}  // namespace

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    Value value;
    const bool found = read(key, value);
    return readAs(value, found, defaultValue);
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    Events::emit("store", eventFields({key, std::to_string(value)}));
    write(key, value);
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    Value value;
    const bool found = read(key, value);
    return readAs(value, found, defaultValue);
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
    // Written as a word, so the event differs from that of an integer 1 or 0.
    Events::emit("store", eventFields({key, value ? "true" : "false"}));
    write(key, value);
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    Value value;
    const bool found = read(key, value);
    return readAs(value, found, defaultValue);
}

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
    Events::emit("store", eventFields({key, value}));
    write(key, value);
}

void KeyValueStore::flush() {
    // Emitted before commit, so the event shows that a flush was asked for, not that it succeeded.
    Events::emit("flush");
    commit();
}

}  // namespace engine
