#pragma once
// Text drawn into pixels for labels: the desktop's TrueType fonts, the host's on a device. A block is
// split into lines at '\n' and, with a box width, word-wrapped to it (a word wider than the box keeps
// a line of its own); lines stack one line skip apart from the top and align across the block. Glyphs
// are white on transparent, so a label's colour tints them when drawn. Engine thread.

#include <engine/base/Geometry.h>
#include <engine/resources/Image.h>

#include <string>

namespace engine {

enum class TextAlignment { Left, Center, Right };

struct TextBlock {
    std::string text;
    std::string fontName;  // as the game names it; the service finds the font
    int pixelSize = 12;
    Size box;  // a side of 0 is as large as the text
    TextAlignment alignment = TextAlignment::Left;

    bool operator==(const TextBlock&) const = default;
};

class TextRasterizer {
public:
    TextRasterizer() = default;
    virtual ~TextRasterizer() = default;
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Each side the box's when it has one, else the text's: its widest line, and the line skip times
    // the lines; an empty text has no lines. A text the service cannot draw measures as well as the
    // service can tell.
    virtual Size measure(const TextBlock& block) = 0;
    // The block at its measured size (sides rounded up); empty when there is nothing to draw.
    virtual Image draw(const TextBlock& block) = 0;
    // Lets go of whatever is cached (open fonts, answers), e.g. between tests.
    virtual void purge() {}
};

}  // namespace engine
