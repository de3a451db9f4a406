/*
 * Makes the cut first, so only the kept prefix is escaped, while the byte count after the ellipsis
 * gives the whole text's length.
 */
#include "Quoting.h"

#include <engine/base/Utf8.h>

namespace quillamore::runner {

std::string quotedExcerpt(std::string_view text) {
    const std::size_t shown = engine::prefixBetweenCharacters(text, kQuotedBytes);
    std::string out(1, '\'');
    engine::appendShowingControls(out, text.substr(0, shown), true);
    if (shown == text.size()) return out + '\'';
    return out + "\xE2\x80\xA6' (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace quillamore::runner
