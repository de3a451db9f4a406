#pragma once
// The key-value store through the host: short synchronous calls on the engine thread, values typed as
// TypedValue.h writes them. A value the host holds in another form reads as missing; a write or flush
// the host refuses, lacks or throws on is reported as failed to the base.

#include "DeviceHost.h"

#include <engine/services/KeyValueStore.h>

#include <memory>

namespace quillamore::jni {

class DeviceKeyValueStore : public engine::KeyValueStore {
public:
    explicit DeviceKeyValueStore(std::shared_ptr<DeviceHost> host) : host_(std::move(host)) {}

protected:
    bool read(const std::string& key, Value& value) const override;
    bool write(const std::string& key, const Value& value) override;
    bool commit() override;

private:
    std::shared_ptr<DeviceHost> host_;
};

}  // namespace quillamore::jni
