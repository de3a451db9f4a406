// The particle file reader: any bytes are a particle configuration within its bounds, or refused.
#include <engine/resources/ParticleFile.h>
#include <engine/services/Log.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::setLogToStandardError(false), true);
    (void)quiet;
    const auto config =
        engine::parseParticleFile(std::vector<std::uint8_t>(data, data + size), "dir/fuzz.plist");
    if (config && config->maxParticles > 100000) __builtin_trap();
    return 0;
}
