#include <engine/base/ColorBytes.h>
#include <engine/scene/ProgressTimer.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

namespace {
// A partly revealed quarter of a sweep is covered by this many row strips, each sampled at this
// many cell centres: the renderer has no triangles, so the wedge edge is drawn as a staircase.
constexpr int kRadialRows = 16;
constexpr int kRadialColumns = 16;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

std::optional<Rect> intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), x1 = std::min(a.maxX(), b.maxX());
    const float y0 = std::max(a.minY(), b.minY()), y1 = std::min(a.maxY(), b.maxY());
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Clockwise from twelve o'clock, in turns (0..1).
float turnsOf(Vec2 fromCentre) {
    float turns = std::atan2(fromCentre.x, fromCentre.y) / (2 * std::numbers::pi_v<float>);
    return turns < 0 ? turns + 1 : turns;
}
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoreleased<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    if (!sprite || !Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_.reset(sprite);
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = Vec2(clamp01(midpoint.x), clamp01(midpoint.y));
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    barChangeRate_ = Vec2(clamp01(rate.x), clamp01(rate.y));
}

Rect ProgressTimer::barRect() const {
    const float alpha = percentage_ / 100;
    const Size size = getContentSize();
    const Vec2 mid = reverse_ ? Vec2(1 - midpoint_.x, 1 - midpoint_.y) : midpoint_;
    // Each axis shows the fraction f of its length; the midpoint stays where it is on that axis,
    // so 0 grows from the start, 1 from the end and 0.5 from the centre.
    const auto span = [&](float m, float rate) {
        const float f = (1 - rate) + alpha * rate;
        const float lo = m * (1 - f);
        return std::pair{lo, lo + f};
    };
    const auto [x0, x1] = span(mid.x, barChangeRate_.x);
    const auto [y0, y1] = span(mid.y, barChangeRate_.y);
    return Rect(x0 * size.width, y0 * size.height, (x1 - x0) * size.width, (y1 - y0) * size.height);
}

void ProgressTimer::appendRadialRects(std::vector<Rect>& out) const {
    const float revealed = percentage_ / 100;
    if (revealed <= 0) return;
    const Size size = getContentSize();
    const Vec2 centre(midpoint_.x * size.width, midpoint_.y * size.height);
    const auto isRevealed = [&](Vec2 p) {
        const float turns = turnsOf(p - centre);
        return reverse_ ? turns >= 1 - revealed : turns <= revealed;
    };
    // Quarters in sweep order: top right, bottom right, bottom left, top left.
    const Rect quarters[] = {
        Rect(centre.x, centre.y, size.width - centre.x, size.height - centre.y),
        Rect(centre.x, 0, size.width - centre.x, centre.y),
        Rect(0, 0, centre.x, centre.y),
        Rect(0, centre.y, centre.x, size.height - centre.y),
    };
    for (int q = 0; q < 4; ++q) {
        const Rect& quarter = quarters[q];
        if (quarter.size.width <= 0 || quarter.size.height <= 0) continue;
        // The quarter's turns run from q / 4 to (q + 1) / 4.
        const float start = q * 0.25f;
        const float end = start + 0.25f;
        const bool whole = reverse_ ? start >= 1 - revealed : end <= revealed;
        const bool none = reverse_ ? end <= 1 - revealed : start >= revealed;
        if (whole) {
            out.push_back(quarter);
            continue;
        }
        if (none) continue;
        const float rowHeight = quarter.size.height / kRadialRows;
        const float cellWidth = quarter.size.width / kRadialColumns;
        for (int row = 0; row < kRadialRows; ++row) {
            // Inside one quarter the turns change monotonically along a row: the revealed cells
            // of a row are contiguous, so one strip covers them.
            int first = -1, last = -1;
            const float y = quarter.minY() + (row + 0.5f) * rowHeight;
            for (int column = 0; column < kRadialColumns; ++column) {
                if (!isRevealed(Vec2(quarter.minX() + (column + 0.5f) * cellWidth, y))) continue;
                if (first < 0) first = column;
                last = column;
            }
            if (first < 0) continue;
            out.emplace_back(quarter.minX() + first * cellWidth, quarter.minY() + row * rowHeight,
                             (last - first + 1) * cellWidth, rowHeight);
        }
    }
}

std::vector<Rect> ProgressTimer::revealedRects() const {
    std::vector<Rect> rects;
    if (!sprite_) return rects;
    if (type_ == Type::Bar) {
        const Rect bar = barRect();
        if (bar.size.width > 0 && bar.size.height > 0) rects.push_back(bar);
    } else {
        appendRadialRects(rects);
    }
    return rects;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) {
    if (!sprite_ || !sprite_->getTexture()) return;
    const std::vector<Rect> pieces = revealedRects();
    if (pieces.empty()) return;

    SpriteFrame* frame = sprite_->displayFrame();
    const Rect pixels = sprite_->getTextureRect();
    const Size original = frame ? frame->getOriginalSize() : getContentSize();
    const Vec2 offset = frame ? frame->getOffset() : Vec2();
    const bool flipX = sprite_->isFlipX(), flipY = sprite_->isFlipY();
    const bool rotated = sprite_->isTextureRectRotated();
    // Where the (possibly trimmed) picture lies in content space, before flips.
    const Rect picture((original.width - pixels.size.width) / 2 + offset.x,
                       (original.height - pixels.size.height) / 2 + offset.y, pixels.size.width,
                       pixels.size.height);
    const Rect shown(flipX ? original.width - picture.maxX() : picture.minX(),
                     flipY ? original.height - picture.maxY() : picture.minY(), picture.size.width,
                     picture.size.height);

    TexturedQuad quad;
    quad.texture = sprite_->getTexture();
    quad.textureRotated = rotated;
    quad.flipX = flipX;
    quad.flipY = flipY;
    quad.nodeToWorld = nodeToWorld;
    const Color3B c = sprite_->getColor();
    const float alpha = std::clamp(opacity * sprite_->getOpacity() / 255.0f, 0.0f, 1.0f);
    quad.color = Color4B{c.r, c.g, c.b, unitToByte(alpha)};
    quad.blend = sprite_->getBlendFunc();

    for (const Rect& piece : pieces) {
        const std::optional<Rect> visible = intersection(piece, shown);
        if (!visible) continue;
        // The same piece in the unflipped picture, measured from its left and its top edge.
        const float x = flipX ? original.width - visible->maxX() : visible->minX();
        const float y = flipY ? original.height - visible->maxY() : visible->minY();
        const float fromLeft = x - picture.minX();
        const float fromTop = picture.maxY() - (y + visible->size.height);
        if (rotated) {
            // Stored turned a quarter clockwise: the picture's rows run down the texture's columns.
            quad.texturePixels = Rect(pixels.minX() + pixels.size.height - fromTop - visible->size.height,
                                      pixels.minY() + fromLeft, visible->size.height, visible->size.width);
        } else {
            quad.texturePixels = Rect(pixels.minX() + fromLeft, pixels.minY() + fromTop, visible->size.width,
                                      visible->size.height);
        }
        quad.local = *visible;
        renderer.drawQuad(quad);
    }
}

}  // namespace engine
