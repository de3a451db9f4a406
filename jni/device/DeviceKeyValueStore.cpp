/*
 * Keeps the engine's key-value data in the host as typed text, encoding on write and decoding on
 * read.
 */
#include "DeviceKeyValueStore.h"

#include "TypedValue.h"

#include <engine/services/Log.h>

namespace quillamore::jni {

bool DeviceKeyValueStore::read(const std::string& key, Value& value) const {
    const std::optional<std::string> answer = host_->callString(HostMethod::StoreRead, {key});
    if (!answer) return false;
    std::optional<Value> decoded = decodeTypedValue(*answer);
    if (!decoded) {
        engine::log("DeviceKeyValueStore: the host's value of %s is not typed; read as missing", key.c_str());
        return false;
    }
    // Reached only after decoding worked, so a missing or untyped entry leaves the caller's value
    // untouched.
    value = std::move(*decoded);
    return true;
}

bool DeviceKeyValueStore::write(const std::string& key, const Value& value) {
    // A refusal and a call without an answer both become false.
    return host_->callBoolean(HostMethod::StoreWrite, {key, encodeTypedValue(value)}).value_or(false);
}

bool DeviceKeyValueStore::commit() {
    return host_->callBoolean(HostMethod::StoreFlush, {}).value_or(false);
}

}  // namespace quillamore::jni
