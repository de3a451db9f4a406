#pragma once
// Text in TrueType fonts through SDL_ttf (the desktop). A font name is looked up in the asset folder as
// given or with ".ttf"; anything not found there ("Verdana" included) uses the fallback font, reported
// once per name. Fonts stay open for the life of the process (FontCache) until purge().

#include <engine/services/TextRasterizer.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SdlTextRasterizer : public TextRasterizer {
public:
    Size measure(const TextBlock& block) override;
    Image draw(const TextBlock& block) override;
    void purge() override;

    // The font file a name stands for: from the asset folder, or the fallback.
    const std::string& fontPath(const std::string& fontName);

private:
    struct Layout {
        TextBlock block;
        std::string fontPath;
        std::vector<std::string> lines;
        std::vector<int> widths;
        int lineSkip = 0;
        Size size;
    };
    // The last block laid out is kept: a label measures, then draws the same block.
    const Layout& layOut(const TextBlock& block);

    std::map<std::string, std::string> fontPaths_;
    std::optional<Layout> last_;
};

}  // namespace engine
