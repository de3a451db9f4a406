/*
 * Draws textured and solid quads through SDL, into a window or a surface it owns. Corners are
 * mapped to target pixels, cut by the raster fitting where SDL would get them wrong, and gathered
 * in vertices_ and indices_ as one batch. The batch goes to SDL when the texture or blend mode
 * changes, before a stale texture is uploaded, and before the frame is cleared, read, replaced or
 * ended. beginFrame comes before the draws, since it sets the view, the target size and the frame
 * number they use.
 */
#include <engine/render/SdlBlendMode.h>
#include <engine/render/SdlRenderer.h>
#include <engine/resources/PngFile.h>
#include <engine/resources/Texture2D.h>
#include <engine/services/Log.h>

#include "QuadGeometry.h"
#include "RasterFit.h"
#include "SdlTextureCache.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t kReservedQuads = 1024;

SDL_Color toSdl(Color4B c) {
    return SDL_Color{c.r, c.g, c.b, c.a};
}

// SDL's software renderer draws a quad whose corners form an upright rectangle as a rectangle
// copy, which cannot turn the picture by a quarter: when the texture's axes cross the screen's, a
// corner moved by a negligible amount sends the quad down the general triangle path.
void keepQuarterTurnsAsTriangles(Vec2 (&corners)[4], const Vec2 (&uv)[4]) {
    // The comparisons are exact, so a quad turned even slightly counts as neither kind and is left
    // alone.
    const bool rowsAcrossScreen = corners[0].y == corners[1].y && corners[3].y == corners[2].y &&
                                  corners[0].x == corners[3].x && corners[1].x == corners[2].x;
    const bool rowsDownScreen = corners[0].x == corners[1].x && corners[3].x == corners[2].x &&
                                corners[0].y == corners[3].y && corners[1].y == corners[2].y;
    if (!rowsAcrossScreen && !rowsDownScreen) return;
    const bool rowsAcrossTexture = uv[0].y == uv[1].y;
    // For corners (0,0), (0,10), (20,10), (20,0) the first edge runs down the screen; if uv[0] and
    // uv[1] share a y, it runs along a texture row. The axes cross, so the third corner moves from
    // x 20 to about 20.004 and the quad is no longer upright.
    if (rowsAcrossScreen != rowsAcrossTexture) corners[2].x += 1.0f / 256;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        log("SdlRenderer: cannot make a %d x %d surface: %s", widthPx, heightPx, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    if (!renderer) {
        log("SdlRenderer: cannot make a software renderer: %s", SDL_GetError());
        return nullptr;
    }
    // The software renderer draws into this surface, so the new object owns both; its destructor
    // destroys the renderer before the surface member goes.
    return std::unique_ptr<SdlRenderer>(
        new SdlRenderer(renderer, nullptr, std::move(surface), widthPx, heightPx));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createCanvas(int widthPx, int heightPx) {
    std::unique_ptr<SdlRenderer> canvas = createOffscreen(widthPx, heightPx);
    if (!canvas) return nullptr;
    // Keeps beginFrame from making a canvas the source of further canvases, a place meant for the
    // renderer that outlives them.
    canvas->isCanvas_ = true;
    canvas->setFixedView(ViewMapping::pointsAsPixels(static_cast<float>(heightPx)));
    return canvas;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window) {
    if (!window) return nullptr;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to software drawing where no accelerated driver can be had.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        log("SdlRenderer: cannot make a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    int width = 0, height = 0;
    // The output size is in pixels, which on a high-density display can exceed the window's size
    // in points.
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, window, nullptr, width, height));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SurfacePtr target, int width, int height)
    : renderer_(renderer),
      window_(window),
      target_(std::move(target)),
      width_(width),
      height_(height),
      textures_(std::make_unique<SdlTextureCache>(renderer)) {
    // Room for 1024 quads is 4096 vertices and 6144 indices. flush clears the vectors but keeps
    // their capacity, so ordinary batches need no new memory.
    vertices_.reserve(kReservedQuads * 4);
    indices_.reserve(kReservedQuads * 6);
}

SdlRenderer::~SdlRenderer() {
    // SDL textures belong to the renderer: free them first.
    textures_.reset();
    SDL_DestroyRenderer(renderer_);
}

std::size_t SdlRenderer::cachedTextureCount() const {
    return textures_->size();
}

void SdlRenderer::beginFrame() {
    if (!isCanvas_) becomeCanvasSource();
    // Must come before dropUnused, which subtracts each entry's last used frame from this number
    // in unsigned arithmetic; a number that went backwards would make every entry look long
    // unused.
    frame_ = frameNumberAfter(frame_);
    // Pictures let go before this frame's own are uploaded, so the two never add up.
    batchTexture_ = nullptr;
    textures_->dropUnused(frame_, kKeepUnusedTextureFrames);
    drawCalls_ = 0;
    // A window may have been resized since the last frame, and the fitting cuts against this size.
    // An off-screen surface keeps the size it was made with.
    if (window_) SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    takeView();
}

void SdlRenderer::clear(Color4B color) {
    // Quads still waiting belong before the clear; sent later, they would show on top of it.
    flush();
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    flush();
    SDL_RenderFlush(renderer_);
    if (window_) SDL_RenderPresent(renderer_);
}

Image SdlRenderer::readFrame() {
    flush();
    // SDL queues commands of its own, and the surface's pixels are read directly below, so that
    // queue has to run as well as the batch.
    SDL_RenderFlush(renderer_);
    Image frame = Image::uninitialized(width_, height_);
    if (!frame) return {};
    const int pitch = static_cast<int>(frame.rowBytes());
    if (target_) {
        // The surface holds ARGB8888, so its rows are converted to the image's RGBA byte order on
        // the way out, each side with its own pitch.
        if (SDL_ConvertPixels(width_, height_, target_->format->format, target_->pixels, target_->pitch,
                              SDL_PIXELFORMAT_RGBA32, frame.data(), pitch) != 0)
            return {};
        return frame;
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame.data(), pitch) != 0) {
        log("SdlRenderer: cannot read the frame: %s", SDL_GetError());
        return {};
    }
    return frame;
}

bool SdlRenderer::loadFrame(const Image& picture) {
    if (picture.empty()) return false;
    flush();
    SDL_RenderFlush(renderer_);
    // SDL only reads through this view of the picture's own bytes.
    SurfacePtr view(viewOf(picture));
    if (!view) return false;
    // The picture lands at the top left at its own size, unscaled; what reaches past the target is
    // clipped.
    SDL_Rect at{0, 0, picture.width(), picture.height()};
    if (target_) {
        // Without this a surface with alpha is blended by default, and its transparent pixels
        // would let the old frame show through instead of replacing it.
        SDL_SetSurfaceBlendMode(view.get(), SDL_BLENDMODE_NONE);
        return SDL_BlitSurface(view.get(), nullptr, target_.get(), &at) == 0;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, view.get());
    if (!texture) return false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const bool ok = SDL_RenderCopy(renderer_, texture, nullptr, &at) == 0;
    SDL_DestroyTexture(texture);
    return ok;
}

SDL_Surface* SdlRenderer::viewOf(const Image& picture) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.data()), picture.width(),
                                              picture.height(), 32, static_cast<int>(picture.rowBytes()),
                                              SDL_PIXELFORMAT_RGBA32);
}

// Call this before adding vertices: the flush has to send the waiting ones with the old texture
// and mode before the new pair is stored.
void SdlRenderer::useBatch(SDL_Texture* texture, SDL_BlendMode mode) {
    if (texture == batchTexture_ && mode == batchMode_) return;
    flush();
    batchTexture_ = texture;
    batchMode_ = mode;
}

void SdlRenderer::addQuad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color4B color) {
    const int first = static_cast<int>(vertices_.size());
    const SDL_Color c = toSdl(color);
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(
            SDL_Vertex{SDL_FPoint{corners[i].x, corners[i].y}, c, SDL_FPoint{uv[i].x, uv[i].y}});
    // Indices count from the start of the batch: with 8 vertices waiting, the quad adds 8 9 10 and
    // 8 10 11.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
}

void SdlRenderer::addTriangles(const std::vector<RasterVertex>& vertices, Color4B color) {
    const SDL_Color c = toSdl(color);
    for (const RasterVertex& v : vertices) {
        // The index is taken before the vertex is pushed, so each vertex gets its own: with 4
        // waiting, a triangle adds 4, 5, 6.
        indices_.push_back(static_cast<int>(vertices_.size()));
        vertices_.push_back(SDL_Vertex{SDL_FPoint{v.pixel.x, v.pixel.y}, c, SDL_FPoint{v.uv.x, v.uv.y}});
    }
}

void SdlRenderer::addFittedQuad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color4B color, int textureW,
                                int textureH) {
    const RasterTarget target{width_, height_, textureW, textureH};
    RasterQuad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = RasterVertex{corners[i], uv[i]};
    if (quadFits(quad, target)) {
        addQuad(corners, uv, color);
        return;
    }
    // May stay empty when no part of the quad shows, and then nothing joins the batch.
    std::vector<RasterVertex> pieces;
    fitQuad(quad, target, pieces);
    addTriangles(pieces, color);
}

void SdlRenderer::flush() {
    if (indices_.empty()) return;
    // SDL takes the blend mode from the texture for textured geometry and from the renderer's draw
    // state otherwise. It is set here, at the draw, because one texture may serve batches of
    // different modes.
    if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_, batchMode_);
    else
        SDL_SetRenderDrawBlendMode(renderer_, batchMode_);
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::drawQuad(const TexturedQuad& quad) {
    const BlendMode blend = blendModeOf(quad.blend);
    if (drawsNothing(quad.color, blend)) return;
    const SDL_BlendMode mode = toSdlBlendMode(blend);
    SDL_Texture* texture = nullptr;
    Vec2 uv[4];
    int textureW = 0, textureH = 0;
    if (quad.texture) {
        // An upload may replace an SDL texture the pending batch still points at.
        if (!textures_->isCurrent(*quad.texture)) flush();
        const SdlTextureCache::Entry* entry = textures_->find(*quad.texture, frame_);
        // A texture without a copy draws nothing and leaves the current batch as it was.
        if (!entry) return;
        texture = entry->texture;
        textureW = entry->width;
        textureH = entry->height;
        textureCoordsOf(quad, textureW, textureH, uv);
    }
    Vec2 corners[4];
    cornersOf(quad.local, quad.nodeToWorld, view_, corners);
    // Needs both the mapped corners and the texture coordinates, and must precede the fitting,
    // which looks at whether the corners are upright. A solid quad has no picture to turn.
    if (texture) keepQuarterTurnsAsTriangles(corners, uv);
    useBatch(texture, mode);
    addFittedQuad(corners, uv, quad.color, textureW, textureH);
}

void SdlRenderer::drawSolidRect(const Rect& local, const AffineTransform& nodeToWorld, Color4B color) {
    if (drawsNothing(color, BlendMode::Blend)) return;
    Vec2 corners[4];
    cornersOf(local, nodeToWorld, view_, corners);
    const Vec2 uv[4];
    // A null texture selects plain coloured geometry, and the 0 x 0 texture size below tells the
    // fitting that nothing is sampled, so uv carries no meaning here.
    useBatch(nullptr, SDL_BLENDMODE_BLEND);
    addFittedQuad(corners, uv, color, 0, 0);
}

}  // namespace engine
