#pragma once
// A node whose children can be drawn through a grid: while a grid is set, the subtree is rendered
// into an off-screen canvas and shown as a mesh whose vertices grid actions move every frame.
//
// Two kinds of grid: a smooth grid shares its (columns + 1) x (rows + 1) vertices between
// neighbouring cells, so the picture bends; a tiled grid gives every cell four corners of its own,
// so tiles move apart.

#include <engine/base/Geometry.h>
#include <engine/render/Renderer.h>
#include <engine/scene/Node.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

class GridMesh {
public:
    // A tile's corners, anticlockwise from the bottom left.
    struct Tile {
        Vec2 bottomLeft, bottomRight, topRight, topLeft;
        bool operator==(const Tile&) const = default;
    };

    // columns x rows cells over area (node space, from the origin); at least one of each.
    GridMesh(int columns, int rows, Size area, bool tiled);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool isTiled() const { return tiled_; }
    Size area() const { return area_; }

    // Smooth grids: x in 0..columns, y in 0..rows.
    Vec2 originalVertex(int x, int y) const;
    Vec2 vertex(int x, int y) const;
    void setVertex(int x, int y, Vec2 position);

    // Tiled grids: x in 0..columns - 1, y in 0..rows - 1.
    Tile originalTile(int x, int y) const;
    Tile tile(int x, int y) const;
    void setTile(int x, int y, const Tile& tile);

    // Every vertex back where it started.
    void reset() { positions_ = originals_; }
    bool isUndeformed() const { return positions_ == originals_; }

    // The mesh for drawing: texture pixels are local * pixelScale with y measured down from
    // textureHeight. Cells squeezed to nothing are left out.
    void buildMesh(float pixelScale, float textureHeight, std::vector<MeshVertex>& vertices,
                   std::vector<int>& indices) const;

private:
    std::size_t smoothIndex(int x, int y) const;
    std::size_t tileIndex(int x, int y) const;

    int columns_;
    int rows_;
    Size area_;
    bool tiled_;
    std::vector<Vec2> originals_;
    std::vector<Vec2> positions_;
};

class NodeGrid : public Node {
public:
    // Covers the window, like a layer.
    static NodeGrid* create();
    bool init() override;
    const char* typeName() const override { return "NodeGrid"; }

    // Sets up a grid of that many cells over the content size, keeping the present one when it is
    // alike (so one grid action may take over from another); returns it.
    GridMesh& useGrid(int columns, int rows, bool tiled);
    // Back to drawing the children directly.
    void removeGrid();
    GridMesh* getGrid() const { return grid_.get(); }
    // Changes whenever a grid is made or removed: a new grid may sit where a freed one was, so
    // actions tell "still my grid" by this rather than by address.
    std::uint64_t getGridSerial() const { return gridSerial_; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) override;

protected:
    NodeGrid();
    ~NodeGrid() override;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    // The canvas matching the content size at the view's pixel density; null when none can be made.
    RenderTexture* canvasFor(float pixelScale);

    std::unique_ptr<GridMesh> grid_;
    std::uint64_t gridSerial_ = 0;
    RefPtr<RenderTexture> canvas_;
    std::vector<MeshVertex> meshVertices_;
    std::vector<int> meshIndices_;
};

}  // namespace engine
