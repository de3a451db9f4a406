/*
 * Builds an XML property list by appending to one string. The constructor writes the header, the
 * calls in between add keyed values in the order they are made, and finish() adds the closing tag
 * and hands the text over. The caller must match each beginDict with an endDict, since nesting is
 * tracked only as an indent depth.
 */
#include "PlistText.h"

#include <cstdio>

namespace quillamore::assets {

// Goes character by character, so the '&' of an entity it has just added is not escaped again.
std::string escapeXml(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

PlistText::PlistText() {
    text_ =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
}

void PlistText::indent() {
    text_.append(static_cast<std::size_t>(depth_) * 2, ' ');
}

void PlistText::key(std::string_view name) {
    indent();
    text_ += "<key>" + escapeXml(name) + "</key>\n";
}

void PlistText::beginDict(std::string_view name) {
    // An empty name writes no key, which is what the root dict needs.
    if (!name.empty()) key(name);
    indent();
    text_ += "<dict>\n";
    ++depth_;
}

void PlistText::endDict() {
    // Lowered before indenting, so the closing tag lines up with its opening one.
    --depth_;
    indent();
    text_ += "</dict>\n";
}

void PlistText::string(std::string_view name, std::string_view value) {
    key(name);
    indent();
    text_ += "<string>" + escapeXml(value) + "</string>\n";
}

void PlistText::integer(std::string_view name, long value) {
    key(name);
    indent();
    text_ += "<integer>" + std::to_string(value) + "</integer>\n";
}

void PlistText::real(std::string_view name, double value) {
    key(name);
    indent();
    char buffer[64];
    // Six significant digits without trailing zeros: 0.35 stays 0.35 and -1 stays -1.
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    text_ += std::string("<real>") + buffer + "</real>\n";
}

void PlistText::boolean(std::string_view name, bool value) {
    key(name);
    indent();
    text_ += value ? "<true/>\n" : "<false/>\n";
}

std::string PlistText::finish() {
    text_ += "</plist>\n";
    // The text is moved out, so the object must not be written to afterwards.
    return std::move(text_);
}

}  // namespace quillamore::assets
