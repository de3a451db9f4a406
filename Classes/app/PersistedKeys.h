#pragma once
// Writes to the persisted key-value store. Each write is flushed at once so that a choice survives
// the process being killed in the background.

#include <string>

namespace quillamore {

void storeInteger(const std::string& key, int value);
void storeBool(const std::string& key, bool value);
void storeString(const std::string& key, const std::string& value);

}  // namespace quillamore
