#pragma once
// XML property lists written as text: the frame lists and particle files the engine reads.

#include <string>
#include <string_view>

namespace quillamore::assets {

class PlistText {
public:
    PlistText();

    void beginDict(std::string_view key = {});  // a nested dict under key (the root has none)
    void endDict();
    void string(std::string_view key, std::string_view value);
    void integer(std::string_view key, long value);
    void real(std::string_view key, double value);
    void boolean(std::string_view key, bool value);

    // Closes the document; call once.
    std::string finish();

private:
    void key(std::string_view key);
    void indent();

    std::string text_;
    int depth_ = 0;
};

std::string escapeXml(std::string_view text);

}  // namespace quillamore::assets
