/*
 * Looks keys up in memory; a missing key leaves value untouched.
 */
#include <engine/services/RecordingKeyValueStore.h>

namespace engine {

bool RecordingKeyValueStore::read(const std::string& key, Value& value) const {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    value = it->second;
    return true;
}

}  // namespace engine
