/*
 * Makes reference-counted strings from printf-style arguments or from plain text. The text is
 * produced first, so a failed format returns null before an object is created.
 */
#include "toolkit/AISString.h"

#include <cstdarg>
#include <cstdio>
#include <optional>

namespace {

std::optional<std::string> formatText(const char* format, std::va_list arguments) {
    // The list is walked twice: once to measure, once to write.
    std::va_list measuring;
    // vsnprintf leaves the list it walks unusable, so measuring works on a copy.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(length), '\0');
    // The length leaves out the terminator: "ab%d" with 7 gives 3, so a size of 4 is passed to fit
    // the closing zero.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

}  // namespace

AISString* AISString::stringWithFormat(const char* format, ...) {
    if (!format) return nullptr;
    std::va_list arguments;
    va_start(arguments, format);
    std::optional<std::string> text = formatText(format, arguments);
    va_end(arguments);
    if (!text) return nullptr;
    return engine::createAutoreleased<AISString>(std::move(*text));
}

AISString* AISString::string(const char* text) {
    if (!text) return nullptr;
    return engine::createAutoreleased<AISString>(std::string(text));
}

bool AISString::init(std::string text) {
    text_ = std::move(text);
    return true;
}
