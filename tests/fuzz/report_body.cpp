// The feedback report's SOAP body, whatever the fields hold: it always parses as XML, with the report's
// eight elements in their order, and the typed texts within their bounds.
#include "feedback/ReportBody.h"

#include <expat.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Entry i of names and texts belongs to the same element, numbered in the order the start tags
// appear. The open stack holds indices into both, so text that follows a closed child goes back to
// its parent.
struct Reading {
    std::vector<std::string> names;
    std::vector<std::string> texts;
    std::vector<std::size_t> open;
};

// Counts each byte that is not a UTF-8 continuation byte (10xxxxxx): the two bytes C3 A9 give 1.
std::size_t codePoints(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

// The input's fields, cut at 0xFF bytes (which UTF-8 never uses): e-mail, description, picture, date
// and the service's namespace.
std::vector<std::string> fields(std::string_view input) {
    std::vector<std::string> out(5);
    std::size_t field = 0;
    for (char c : input) {
        // Once the fifth field is reached, further 0xFF bytes are kept as data; fields the input
        // never reaches stay empty.
        if (static_cast<unsigned char>(c) == 0xFF && field + 1 < out.size())
            ++field;
        else
            out[field] += c;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> f = fields(std::string_view(reinterpret_cast<const char*>(data), size));
    const quillamore::BugReport report{f[0], f[1], f[2], f[3]};
    const std::string body = quillamore::reportBody(report, f[4]);

    Reading reading;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &reading);
    XML_SetElementHandler(
        parser,
        [](void* user, const XML_Char* name, const XML_Char**) {
            auto& r = *static_cast<Reading*>(user);
            // Pushed before the name is appended, so the current size is the new element's index.
            r.open.push_back(r.names.size());
            r.names.emplace_back(name);
            r.texts.emplace_back();
        },
        [](void* user, const XML_Char*) { static_cast<Reading*>(user)->open.pop_back(); });
    XML_SetCharacterDataHandler(parser, [](void* user, const XML_Char* chars, int length) {
        auto& r = *static_cast<Reading*>(user);
        // Expat may deliver one run of text in several pieces, hence append rather than assign.
        if (!r.open.empty()) r.texts[r.open.back()].append(chars, static_cast<std::size_t>(length));
    });
    // The final 1 marks the end of input, so an element left open is an error too.
    const bool wellFormed = XML_Parse(parser, body.data(), static_cast<int>(body.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    if (!wellFormed) __builtin_trap();

    static const std::vector<std::string> kOrder = {
        "soap:Envelope", "soap:Body",    "InsertBugReport", "Email",       "Description", "ScreenShotBase64",
        "OSData",        "HardwareData", "DeviceDateTime",  "MoreDetails", "GameVersion"};
    // Must come before the two checks below: a matching list proves that texts[3] (Email) and
    // texts[4] (Description) exist. Both are measured after expat has decoded entities, so an
    // escaped ampersand counts as one character.
    if (reading.names != kOrder) __builtin_trap();
    if (codePoints(reading.texts[3]) > quillamore::kMaxEmailCharacters) __builtin_trap();
    if (codePoints(reading.texts[4]) > quillamore::kMaxDescriptionCharacters) __builtin_trap();
    return 0;
}
