// The device build's text service before the host's is installed: there are no fonts of its own.
#include "PlatformTextRasterizer.h"

#include <engine/services/Log.h>

namespace engine {

namespace {

class NoTextRasterizer : public TextRasterizer {
public:
    Size measure(const TextBlock& block) override {
        if (!reported_) log("Label: no text service; labels stay empty");
        reported_ = true;
        return block.box;
    }
    Image draw(const TextBlock&) override { return {}; }

private:
    bool reported_ = false;
};

}  // namespace

std::unique_ptr<TextRasterizer> makePlatformTextRasterizer() {
    return std::make_unique<NoTextRasterizer>();
}

}  // namespace engine
