/*
 * Each setter fetches the engine's store afresh, writes one value under the caller's key and
 * flushes before returning, so a caller that saves several keys in a row pays for one flush per
 * key.
 */
#include "app/PersistedKeys.h"

#include <engine/services/Services.h>

namespace quillamore {

void storeInteger(const std::string& key, int value) {
    engine::KeyValueStore& store = engine::services().store();
    store.setIntegerForKey(key, value);
    store.flush();
}

void storeBool(const std::string& key, bool value) {
    engine::KeyValueStore& store = engine::services().store();
    store.setBoolForKey(key, value);
    store.flush();
}

void storeString(const std::string& key, const std::string& value) {
    engine::KeyValueStore& store = engine::services().store();
    store.setStringForKey(key, value);
    store.flush();
}

}  // namespace quillamore
