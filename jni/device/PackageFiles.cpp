/*
 * Asks the host for one packaged file's bytes and passes its answer on unchanged.
 */
#include "PackageFiles.h"

namespace quillamore::jni {

std::optional<std::vector<std::uint8_t>> readPackageFile(DeviceHost& host, const std::string& name) {
    return host.callBytes(HostMethod::ReadPackageFile, {name});
}

}  // namespace quillamore::jni
