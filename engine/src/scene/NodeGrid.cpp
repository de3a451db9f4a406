/*
 * Draws a node's children into an offscreen canvas and puts that picture on screen through a mesh
 * whose corners can be moved. GridMesh keeps each corner twice: the original place decides which
 * part of the picture it shows, the current one where that part appears. useGrid() supplies the
 * mesh, callers move its corners, and visit() redraws the canvas and rebuilds the triangles each
 * time. Without a grid the node draws like a plain one.
 */
#include <engine/base/ColorBytes.h>
#include <engine/base/Director.h>
#include <engine/render/Renderer.h>
#include <engine/scene/NodeGrid.h>
#include <engine/scene/RenderTexture.h>

#include <algorithm>
#include <cmath>

namespace engine {

// --- GridMesh

GridMesh::GridMesh(int columns, int rows, Size area, bool tiled)
    : columns_(std::max(1, columns)), rows_(std::max(1, rows)), area_(area), tiled_(tiled) {
    // Divides by the member, which is at least 1, not by the raw argument. An area of 100 x 50 in
    // 4 x 2 cells gives cells of 25 x 25.
    const float cellW = area.width / static_cast<float>(columns_);
    const float cellH = area.height / static_cast<float>(rows_);
    auto at = [&](int x, int y) {
        return Vec2(static_cast<float>(x) * cellW, static_cast<float>(y) * cellH);
    };
    if (tiled_) {
        // Four corners of its own for each cell, so tiles can move apart. The order is bottom
        // left, bottom right, top right, top left, and tile() and setTile() rely on it.
        originals_.reserve(static_cast<std::size_t>(columns_) * rows_ * 4);
        for (int y = 0; y < rows_; ++y)
            for (int x = 0; x < columns_; ++x) {
                originals_.push_back(at(x, y));
                originals_.push_back(at(x + 1, y));
                originals_.push_back(at(x + 1, y + 1));
                originals_.push_back(at(x, y + 1));
            }
    } else {
        // Neighbouring cells share corners, so the surface stays joined: 4 x 2 cells need 5 * 3 =
        // 15 points here against 32 when tiled.
        originals_.reserve(static_cast<std::size_t>(columns_ + 1) * (rows_ + 1));
        for (int y = 0; y <= rows_; ++y)
            for (int x = 0; x <= columns_; ++x) originals_.push_back(at(x, y));
    }
    positions_ = originals_;
}

std::size_t GridMesh::smoothIndex(int x, int y) const {
    // Positions off the mesh fall on its nearest edge. With 4 columns a row has 5 points, so (1,
    // 2) is at 2 * 5 + 1 = 11.
    x = std::clamp(x, 0, columns_);
    y = std::clamp(y, 0, rows_);
    return static_cast<std::size_t>(y) * (columns_ + 1) + static_cast<std::size_t>(x);
}

std::size_t GridMesh::tileIndex(int x, int y) const {
    x = std::clamp(x, 0, columns_ - 1);
    y = std::clamp(y, 0, rows_ - 1);
    // Index of the tile's first corner: with 4 columns, tile (1, 1) starts at (4 + 1) * 4 = 20.
    return (static_cast<std::size_t>(y) * columns_ + static_cast<std::size_t>(x)) * 4;
}

Vec2 GridMesh::originalVertex(int x, int y) const {
    return tiled_ ? Vec2() : originals_[smoothIndex(x, y)];
}
Vec2 GridMesh::vertex(int x, int y) const {
    return tiled_ ? Vec2() : positions_[smoothIndex(x, y)];
}
void GridMesh::setVertex(int x, int y, Vec2 position) {
    // A tiled mesh ignores this call, as a smooth one ignores setTile(); the two layouts index the
    // same array differently.
    if (!tiled_) positions_[smoothIndex(x, y)] = position;
}

GridMesh::Tile GridMesh::originalTile(int x, int y) const {
    if (!tiled_) return {};
    const Vec2* p = &originals_[tileIndex(x, y)];
    return {p[0], p[1], p[2], p[3]};
}

GridMesh::Tile GridMesh::tile(int x, int y) const {
    if (!tiled_) return {};
    const Vec2* p = &positions_[tileIndex(x, y)];
    return {p[0], p[1], p[2], p[3]};
}

void GridMesh::setTile(int x, int y, const Tile& tile) {
    if (!tiled_) return;
    Vec2* p = &positions_[tileIndex(x, y)];
    p[0] = tile.bottomLeft;
    p[1] = tile.bottomRight;
    p[2] = tile.topRight;
    p[3] = tile.topLeft;
}

void GridMesh::buildMesh(float pixelScale, float textureHeight, std::vector<MeshVertex>& vertices,
                         std::vector<int>& indices) const {
    vertices.clear();
    indices.clear();
    vertices.reserve(positions_.size());
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        const Vec2 o = originals_[i];
        // Texture rows run from the top, so y is flipped: at scale 2 with a texture 200 high, the
        // original corner (10, 20) reads from (20, 160).
        vertices.push_back(
            MeshVertex{positions_[i], Vec2(o.x * pixelScale, textureHeight - o.y * pixelScale)});
    }
    auto addCell = [&](int a, int b, int c, int d) {
        const Vec2 pa = positions_[a], pb = positions_[b], pc = positions_[c], pd = positions_[d];
        // Twice the signed area of the quadrilateral (shoelace); a collapsed tile draws nothing.
        const float area = (pa.x * pb.y - pb.x * pa.y) + (pb.x * pc.y - pc.x * pb.y) +
                           (pc.x * pd.y - pd.x * pc.y) + (pd.x * pa.y - pa.x * pd.y);
        // The absolute value keeps tiles that are turned over. Only indices are skipped; the
        // vertices stay, so the numbering of later cells still holds.
        if (std::abs(area) < 1e-6f) return;
        // Two triangles that share the diagonal from a to c.
        indices.insert(indices.end(), {a, b, c, a, c, d});
    };
    for (int y = 0; y < rows_; ++y)
        for (int x = 0; x < columns_; ++x) {
            if (tiled_) {
                const int base = static_cast<int>(tileIndex(x, y));
                addCell(base, base + 1, base + 2, base + 3);
            } else {
                addCell(static_cast<int>(smoothIndex(x, y)), static_cast<int>(smoothIndex(x + 1, y)),
                        static_cast<int>(smoothIndex(x + 1, y + 1)), static_cast<int>(smoothIndex(x, y + 1)));
            }
        }
}

// --- NodeGrid

NodeGrid::NodeGrid() {
    // Node::visitChild() calls visit() only for nodes with overridesVisit_ set, so this has to
    // happen before a parent first draws the node.
    drawsItsOwnTree();
}
NodeGrid::~NodeGrid() = default;

NodeGrid* NodeGrid::create() {
    return createAutoreleased<NodeGrid>();
}

bool NodeGrid::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

GridMesh& NodeGrid::useGrid(int columns, int rows, bool tiled) {
    const Size area = getContentSize();
    // A mesh of the same shape is kept together with its moved corners. The counts are raised to 1
    // as in GridMesh, so asking for 0 x 3 again matches the 1 x 3 mesh made before. A replacement
    // ends the life of references returned earlier, and gridSerial_ changes with it.
    if (!grid_ || grid_->columns() != std::max(1, columns) || grid_->rows() != std::max(1, rows) ||
        grid_->isTiled() != tiled || !(grid_->area() == area)) {
        grid_ = std::make_unique<GridMesh>(columns, rows, area, tiled);
        ++gridSerial_;
    }
    return *grid_;
}

void NodeGrid::removeGrid() {
    if (grid_) ++gridSerial_;
    grid_.reset();
}

RenderTexture* NodeGrid::canvasFor(float pixelScale) {
    const Size size = getContentSize();
    // Rounded up so a partial pixel at the edge is not cut off: a width of 100.5 at scale 1 needs
    // 101 pixels.
    const int w = static_cast<int>(std::ceil(size.width * pixelScale));
    const int h = static_cast<int>(std::ceil(size.height * pixelScale));
    if (w <= 0 || h <= 0) return nullptr;
    if (!canvas_ || canvas_->getPixelsWide() != w || canvas_->getPixelsHigh() != h) {
        canvas_.reset(RenderTexture::create(w, h));
        // Redrawn whole at every visit.
        if (canvas_) canvas_->setKeepsPicture(false);
    }
    return canvas_.get();
}

void NodeGrid::visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) {
    if (!grid_) {
        Node::visit(renderer, parentToWorld, parentOpacity);
        return;
    }
    if (!isVisible()) return;
    // Drawn at the screen's density so the picture stays as sharp as it would be without the grid.
    Director* director = Director::getInstanceIfExists();
    const float pixelScale = std::max(1.0f, director ? director->getViewScale() : 1.0f);
    RenderTexture* canvas = canvasFor(pixelScale);
    if (!canvas) return;
    // Applied once to the finished picture, while the children are drawn at 1.0 below. Overlapping
    // children therefore fade as one image and do not show through each other.
    const float opacity = parentOpacity * (static_cast<float>(getOpacity()) / 255.0f);
    canvas->beginWithClear(renderer, 0, 0, 0, 0);
    if (Renderer* into = canvas->drawingRenderer()) {
        const AffineTransform toCanvas = AffineTransform::scaling(pixelScale, pixelScale);
        // Starts from the scaling alone: the node's own place in the world is applied later, to
        // the mesh.
        for (Node* child : getChildren()) child->visit(*into, toCanvas, 1.0f);
    }
    canvas->end();

    // Takes the canvas height, which was rounded up, because the flip of y is measured from the
    // texture's real top.
    grid_->buildMesh(pixelScale, static_cast<float>(canvas->getPixelsHigh()), meshVertices_, meshIndices_);
    TexturedTriangles mesh;
    mesh.texture = canvas->getTexture();
    mesh.vertices = meshVertices_;
    mesh.indices = meshIndices_;
    mesh.nodeToWorld = parentToWorld.concat(nodeToParentTransform());
    mesh.color = Color4B{255, 255, 255, unitToByte(opacity)};
    renderer.drawTriangles(mesh);
}

}  // namespace engine
