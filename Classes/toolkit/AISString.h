#pragma once
// A reference-counted text, so strings can travel in arrays and call-backs like any other object.

#include <engine/base/Ref.h>

#include <string>

class AISString : public engine::Ref {
public:
    // printf-style; null when format is null or cannot be formatted.
    static AISString* stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // Holding text as it is (no formatting); null when text is null.
    static AISString* string(const char* text);

    const char* fetchstring() const { return text_.c_str(); }
    // Replaces the text; null leaves it empty.
    void applystring(const char* text) { text_ = text ? text : ""; }

protected:
    AISString() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    bool init(std::string text);

    std::string text_;
};
