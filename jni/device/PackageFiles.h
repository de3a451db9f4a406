#pragma once
// Files of the app package, by plain name, through the host: a short synchronous call on the engine
// thread. On a device every asset the engine reads comes this way (FileUtils reads through it once
// the host's services object is handed over).

#include "DeviceHost.h"

#include <engine/services/FileReader.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillamore::jni {

// Empty when the package has no such file (or the host cannot say).
std::optional<std::vector<std::uint8_t>> readPackageFile(DeviceHost& host, const std::string& name);

class PackageFiles : public engine::FileReader {
public:
    explicit PackageFiles(std::shared_ptr<DeviceHost> host) : host_(std::move(host)) {}

    std::optional<std::vector<std::uint8_t>> read(const std::string& name) override {
        return readPackageFile(*host_, name);
    }

private:
    std::shared_ptr<DeviceHost> host_;
};

}  // namespace quillamore::jni
