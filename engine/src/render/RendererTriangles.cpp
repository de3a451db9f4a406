#include <engine/render/Renderer.h>
#include <engine/resources/Texture2D.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Least-squares affine map taking each texture point to its local point. Texture y grows down, so
// the result is composed with a flip to read "texture pixels, y up" as a quad's local space.
bool fitCell(const MeshVertex* (&corners)[4], AffineTransform& out) {
    // Normal equations: A = sum [t 1][t 1]^T, B = sum [t 1] p^T, solve A X = B.
    double sxx = 0, sxy = 0, syy = 0, sx = 0, sy = 0;
    double bx[3] = {0, 0, 0}, by[3] = {0, 0, 0};
    for (const MeshVertex* v : corners) {
        const double tx = v->texturePixel.x, ty = -v->texturePixel.y;
        sxx += tx * tx;
        sxy += tx * ty;
        syy += ty * ty;
        sx += tx;
        sy += ty;
        const double row[3] = {tx, ty, 1};
        for (int i = 0; i < 3; ++i) {
            bx[i] += row[i] * v->local.x;
            by[i] += row[i] * v->local.y;
        }
    }
    const double a[3][3] = {{sxx, sxy, sx}, {sxy, syy, sy}, {sx, sy, 4}};
    const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                       a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                       a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    if (std::abs(det) < 1e-9) return false;
    auto solve = [&](const double(&b)[3], double(&x)[3]) {
        for (int col = 0; col < 3; ++col) {
            double m[3][3];
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) m[r][c] = c == col ? b[r] : a[r][c];
            x[col] = (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0])) /
                     det;
        }
    };
    double mx[3], my[3];
    solve(bx, mx);
    solve(by, my);
    out = AffineTransform{static_cast<float>(mx[0]), static_cast<float>(my[0]), static_cast<float>(mx[1]),
                          static_cast<float>(my[1]), static_cast<float>(mx[2]), static_cast<float>(my[2])};
    return true;
}

}  // namespace

namespace {

// Deviation, in world points, of a cell from a parallelogram: what one fitted quad gets wrong.
float twistOf(const MeshVertex* (&corners)[4], const AffineTransform& toWorld) {
    Vec2 w[4];
    for (int i = 0; i < 4; ++i) w[i] = toWorld.apply(corners[i]->local);
    return (w[0] + w[2] - w[1] - w[3]).length();
}

MeshVertex bilinear(const MeshVertex* (&c)[4], float u, float v) {
    auto mix = [&](auto MeshVertex::*field) {
        const Vec2 bottom = c[0]->*field * (1 - u) + c[1]->*field * u;
        const Vec2 top = c[3]->*field * (1 - u) + c[2]->*field * u;
        return bottom * (1 - v) + top * v;
    };
    return MeshVertex{mix(&MeshVertex::local), mix(&MeshVertex::texturePixel)};
}

// grow: texture pixels added on every side (kept inside the texture), so that pieces cut from one
// cell overlap a little instead of leaving hairline cracks between their fitted edges.
void drawCell(Renderer& renderer, const TexturedTriangles& mesh, const MeshVertex* (&corners)[4],
              float grow) {
    AffineTransform fit;
    if (!fitCell(corners, fit)) return;
    float left = corners[0]->texturePixel.x, right = left;
    float top = corners[0]->texturePixel.y, bottom = top;
    for (const MeshVertex* v : corners) {
        left = std::min(left, v->texturePixel.x);
        right = std::max(right, v->texturePixel.x);
        top = std::min(top, v->texturePixel.y);
        bottom = std::max(bottom, v->texturePixel.y);
    }
    if (grow > 0) {
        const float wide = mesh.texture ? static_cast<float>(mesh.texture->getPixelsWide()) : right + grow;
        const float high = mesh.texture ? static_cast<float>(mesh.texture->getPixelsHigh()) : bottom + grow;
        left = std::max(0.0f, left - grow);
        top = std::max(0.0f, top - grow);
        right = std::min(wide, right + grow);
        bottom = std::min(high, bottom + grow);
    }
    TexturedQuad quad;
    quad.texture = mesh.texture;
    quad.texturePixels = Rect(left, top, right - left, bottom - top);
    quad.local = Rect(left, -bottom, right - left, bottom - top);
    quad.nodeToWorld = mesh.nodeToWorld.concat(fit);
    quad.color = mesh.color;
    quad.blend = mesh.blend;
    renderer.drawQuad(quad);
}

// Twisted cells are cut into pieces: a piece of a bilinear patch k times smaller is k^2 times
// less twisted, so a few pieces close the cracks between neighbouring cells.
constexpr float kTolerableTwist = 0.5f;
constexpr int kMostPieces = 8;
constexpr float kPieceOverlap = 0.5f;

}  // namespace

void Renderer::drawTriangles(const TexturedTriangles& mesh) {
    const std::size_t cells = mesh.indices.size() / 6;
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const int* ix = mesh.indices.data() + cell * 6;
        const int order[4] = {ix[0], ix[1], ix[2], ix[5]};
        const MeshVertex* corners[4];
        bool valid = true;
        for (int i = 0; i < 4; ++i) {
            if (order[i] < 0 || static_cast<std::size_t>(order[i]) >= mesh.vertices.size()) valid = false;
            corners[i] = valid ? &mesh.vertices[static_cast<std::size_t>(order[i])] : nullptr;
        }
        if (!valid) continue;
        const float twist = twistOf(corners, mesh.nodeToWorld);
        const int pieces =
            std::clamp(static_cast<int>(std::ceil(std::sqrt(twist / kTolerableTwist))), 1, kMostPieces);
        if (pieces == 1) {
            drawCell(*this, mesh, corners, 0);
            continue;
        }
        const float step = 1.0f / static_cast<float>(pieces);
        for (int j = 0; j < pieces; ++j)
            for (int i = 0; i < pieces; ++i) {
                const float u0 = static_cast<float>(i) * step, v0 = static_cast<float>(j) * step;
                const MeshVertex piece[4] = {bilinear(corners, u0, v0), bilinear(corners, u0 + step, v0),
                                             bilinear(corners, u0 + step, v0 + step),
                                             bilinear(corners, u0, v0 + step)};
                const MeshVertex* pieceCorners[4] = {&piece[0], &piece[1], &piece[2], &piece[3]};
                drawCell(*this, mesh, pieceCorners, kPieceOverlap);
            }
    }
}

}  // namespace engine
