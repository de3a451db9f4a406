#pragma once
// A store value as the host keeps it: "i:<int>", "b:0" or "b:1", "s:<text>".

#include <engine/services/KeyValueStore.h>

#include <optional>
#include <string>
#include <string_view>

namespace quillamore::jni {

std::string encodeTypedValue(const engine::KeyValueStore::Value& value);
// Empty when the text is none of the three forms (an integer out of int's range among them).
std::optional<engine::KeyValueStore::Value> decodeTypedValue(std::string_view text);

}  // namespace quillamore::jni
