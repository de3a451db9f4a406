// The runner's script parser: any bytes give commands or one error, never both; an error names a
// line of the text and stays a short message; every command's numbers are usable.
#include "Script.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace quillamore::runner;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParsedScript script = parseScript(text);
    if (script.error) {
        if (!script.commands.empty()) __builtin_trap();
        const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        if (script.error->line < 0 || static_cast<std::size_t>(script.error->line) > lines) __builtin_trap();
        if (script.error->describe().size() > 256) __builtin_trap();
        return 0;
    }
    for (const Command& command : script.commands) {
        for (const float value : command.values)
            if (!std::isfinite(value) || std::fabs(value) > 2 * kDesignHeight) __builtin_trap();
        if (command.frames < 0 || command.frames > 24 * 3600 * kFramesPerSecond) __builtin_trap();
        if (command.events < 0 || command.events > kMaxMonkeyEvents) __builtin_trap();
    }
    return 0;
}
