#pragma once
// A line (or lines) of text in a TrueType font, measured at once and rendered to a texture only
// when drawn. A font name is looked up in the asset folder as given or with ".ttf"; anything not
// found there ("Verdana" included) uses the fallback font.

#include <engine/base/Ref.h>
#include <engine/resources/Texture2D.h>
#include <engine/scene/Node.h>

#include <string>
#include <vector>

namespace engine {

enum class TextAlignment { Left, Center, Right };

class Label : public Node {
public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    // A fixed box: lines wrap at its width (when non-zero) and align within it.
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         Size dimensions, TextAlignment alignment);

    bool init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
              TextAlignment alignment);

    const char* typeName() const override { return "Label"; }
    std::string text() const override { return text_; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return alignment_; }

    // The font file this label uses: from the asset folder or the fallback.
    const std::string& fontPath() const { return fontPath_; }
    // The rendered text, made on first use.
    Texture2D* getTexture();

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) override;

    // Closes every cached font (and the font library), e.g. between tests.
    static void purgeFontCache();

protected:
    Label() = default;
    ~Label() override = default;

private:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    void relayout();
    void render();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Left;

    std::string fontPath_;
    std::vector<std::string> lines_;  // after splitting on '\n' and wrapping
    std::vector<int> lineWidths_;
    int lineSkip_ = 0;
    RefPtr<Texture2D> texture_;
    bool textureDirty_ = true;
};

}  // namespace engine
