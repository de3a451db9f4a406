#pragma once
// A line (or lines) of text, measured at once and rendered to a texture only when drawn, both by the
// text service (services().text(): the desktop's fonts, the host's on a device).

#include <engine/base/Ref.h>
#include <engine/resources/Texture2D.h>
#include <engine/scene/Node.h>
#include <engine/services/TextRasterizer.h>

#include <string>

namespace engine {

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

    // The rendered text, made on first use.
    Texture2D* getTexture();

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) override;

    // Lets go of what the text service caches (open fonts), e.g. between tests.
    static void purgeFontCache();

protected:
    Label() = default;
    ~Label() override = default;

private:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    TextBlock block() const;
    void relayout();
    void render();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Left;

    RefPtr<Texture2D> texture_;
    bool textureDirty_ = true;
};

}  // namespace engine
