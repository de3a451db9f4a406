/*
 * Checks the grid actions by the mesh they leave behind. Most tests start an action on a NodeGrid
 * by hand, call update with a share of its run from 0 to 1, and read the tiles or vertices back,
 * so no frame clock is involved. The parameterised tests put each action through the same checks,
 * and the later ones look at single effects, at running under the action manager and at drawing.
 * The last two tests need no grid node: they feed one cell to the renderer's default triangle path
 * and compare the quads it emits with the cell's corners.
 */
#include "TransitionTestSupport.h"

#include <engine/actions/GridActions.h>
#include <engine/resources/Texture2D.h>
#include <engine/scene/NodeGrid.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace engine::testing {
namespace {

class GridActionTest : public ::testing::Test {
protected:
    // The grid node hangs in a scene that has already run one frame, so actions run through the
    // action manager get their time. No grid exists yet at this point.
    void SetUp() override {
        grid = NodeGrid::create();
        grid->addChild(LayerColor::create(kOldColour));
        auto* scene = Scene::create();
        scene->addChild(grid);
        Director::getInstance()->runWithScene(scene);
        harness.step();
    }
    // Starts the action on the grid node, kept alive by the test.
    GridAction* begin(GridAction* action) {
        // Holds one action at a time: a second call lets go of the action from the call before.
        held.reset(action);
        action->startWithTarget(grid);
        return action;
    }
    // Valid only once an action or useGrid has given the node a grid. It asks the node each time,
    // so after a grid is replaced it returns the new one.
    GridMesh& mesh() { return *grid->getGrid(); }

    // Declared before the held action, so that the action is released while the harness still
    // exists.
    Harness harness;
    NodeGrid* grid = nullptr;
    RefPtr<GridAction> held;
};

struct ActionCase {
    std::string name;
    // A factory and not an action: the cases are built when the tests are registered, before any
    // fixture exists, and each run needs a fresh action.
    std::function<GridAction*()> make;
    bool tiled;
    bool randomAtStart;  // jitters from the first frame on
};

std::vector<ActionCase> everyAction() {
    // On the 320 by 480 window this makes cells of 80 by 160, and the point below is the window's
    // centre. The lambdas copy both, since they outlive this function.
    const Size g(4, 3);
    const Vec2 c(160, 240);
    return {
        {"Shaky3D", [=] { return Shaky3D::create(1, g, 5, false); }, false, true},
        {"Waves3D", [=] { return Waves3D::create(1, g, 3, 20); }, false, false},
        {"FlipX3D", [=] { return FlipX3D::create(1); }, false, false},
        {"FlipY3D", [=] { return FlipY3D::create(1); }, false, false},
        {"Ripple3D", [=] { return Ripple3D::create(1, g, c, 200, 2, 30); }, false, false},
        {"Liquid", [=] { return Liquid::create(1, g, 2, 15); }, false, false},
        {"Waves", [=] { return Waves::create(1, g, 2, 15, true, true); }, false, false},
        {"Twirl", [=] { return Twirl::create(1, g, c, 1, 2); }, false, false},
        {"Lens3D", [=] { return Lens3D::create(1, g, c, 120); }, false, false},
        {"ShakyTiles3D", [=] { return ShakyTiles3D::create(1, g, 5, true); }, true, true},
        {"ShatteredTiles3D", [=] { return ShatteredTiles3D::create(1, g, 5, false); }, true, true},
        {"ShuffleTiles", [=] { return ShuffleTiles::create(1, g, 7); }, true, false},
        {"FadeOutTRTiles", [=] { return FadeOutTRTiles::create(1, g); }, true, false},
        {"FadeOutBLTiles", [=] { return FadeOutBLTiles::create(1, g); }, true, false},
        {"FadeOutUpTiles", [=] { return FadeOutUpTiles::create(1, g); }, true, false},
        {"FadeOutDownTiles", [=] { return FadeOutDownTiles::create(1, g); }, true, false},
        {"TurnOffTiles", [=] { return TurnOffTiles::create(1, g, 3); }, true, false},
        {"WavesTiles3D", [=] { return WavesTiles3D::create(1, g, 2, 20); }, true, false},
        {"JumpTiles3D", [=] { return JumpTiles3D::create(1, g, 2, 20); }, true, false},
        {"SplitRows", [=] { return SplitRows::create(1, 3); }, true, false},
        {"SplitCols", [=] { return SplitCols::create(1, 3); }, true, false},
    };
}

class EveryGridActionTest : public GridActionTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(EveryGridActionTest, StartsOnTheUndeformedGridOfItsKind) {
    const ActionCase& c = GetParam();
    GridAction* action = begin(c.make());
    ASSERT_NE(grid->getGrid(), nullptr);
    EXPECT_EQ(mesh().isTiled(), c.tiled);
    // The expected size is asked of the action, because the flips and splits are created without a
    // grid size and choose their own.
    EXPECT_EQ(mesh().columns(), static_cast<int>(action->getGridSize().width));
    EXPECT_EQ(mesh().rows(), static_cast<int>(action->getGridSize().height));
    EXPECT_TRUE(mesh().isUndeformed());
    action->update(0);
    EXPECT_EQ(mesh().isUndeformed(), !c.randomAtStart) << "at t = 0";
    // A sine of 2 or 3 whole waves over the run is back at zero at multiples of 1/4 or 1/6; 0.37
    // is neither, so a periodic effect is not caught at rest.
    action->update(0.37f);
    EXPECT_FALSE(mesh().isUndeformed()) << "under way";
}

TEST_P(EveryGridActionTest, RepeatsExactlyFromOneRunToTheNext) {
    // Each call makes a new action and takes it through the same three times, so any random
    // sequence has to start over with the action for the results to agree. Only positions are
    // collected, and they are compared without tolerance.
    auto frame = [&] {
        GridAction* action = begin(GetParam().make());
        for (float t : {0.1f, 0.2f, 0.3f}) action->update(t);
        std::vector<MeshVertex> vertices;
        std::vector<int> indices;
        mesh().buildMesh(1, 480, vertices, indices);
        std::vector<Vec2> at;
        for (const MeshVertex& v : vertices) at.push_back(v.local);
        return at;
    };
    EXPECT_EQ(frame(), frame());
}

// The name ends up in the test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(All, EveryGridActionTest, ::testing::ValuesIn(everyAction()),
                         [](const auto& info) { return info.param.name; });

// Which tile goes first and which last.
struct FadeCase {
    std::string name;
    std::function<GridAction*()> make;
    // Tiles count from the bottom left: in a grid of 5 by 4, (0, 0) is the bottom left one and (4,
    // 3) the top right one.
    int firstX, firstY, lastX, lastY;
};

class TileFadeTest : public GridActionTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(TileFadeTest, TilesGoFromOneSideAndAllAreHiddenAtTheEnd) {
    const FadeCase& c = GetParam();
    GridAction* action = begin(c.make());
    // Zero as soon as a tile has collapsed along either axis, so it serves for fades that shrink
    // tiles both ways and for those that shrink them one way.
    auto area = [&](int x, int y) {
        const GridMesh::Tile t = mesh().tile(x, y);
        return (t.topRight.x - t.bottomLeft.x) * (t.topRight.y - t.bottomLeft.y);
    };
    // Early in the run the tile on the starting side must already be smaller than the one on the
    // far side.
    action->update(0.3f);
    EXPECT_LT(area(c.firstX, c.firstY), area(c.lastX, c.lastY));
    // The comparison with zero is exact, so the corners of a hidden tile must meet and not just
    // come close.
    action->update(1);
    for (int x = 0; x < mesh().columns(); ++x)
        for (int y = 0; y < mesh().rows(); ++y) EXPECT_EQ(area(x, y), 0) << x << "," << y;
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    mesh().buildMesh(1, 480, vertices, indices);
    EXPECT_TRUE(indices.empty()) << "hidden tiles draw nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Fades, TileFadeTest,
    ::testing::Values(
        FadeCase{"TowardsTopRight", [] { return FadeOutTRTiles::create(1, Size(5, 4)); }, 0, 0, 4, 3},
        FadeCase{"TowardsBottomLeft", [] { return FadeOutBLTiles::create(1, Size(5, 4)); }, 4, 3, 0, 0},
        FadeCase{"Upwards", [] { return FadeOutUpTiles::create(1, Size(5, 4)); }, 2, 0, 2, 3},
        FadeCase{"Downwards", [] { return FadeOutDownTiles::create(1, Size(5, 4)); }, 2, 3, 2, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(GridActionTest, TurnOffTilesEndsWithEveryTileOff) {
    GridAction* action = begin(TurnOffTiles::create(1, Size(6, 5), 11));
    // A tile counts as off when its opposite corners coincide; each comparison adds 0 or 1.
    auto offCount = [&] {
        int off = 0;
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 5; ++y) off += mesh().tile(x, y).bottomLeft == mesh().tile(x, y).topRight;
        return off;
    };
    // Half of the 6 * 5 = 30 tiles are off at half time, whichever ones they are.
    action->update(0.5f);
    EXPECT_EQ(offCount(), 15);
    action->update(1);
    EXPECT_EQ(offCount(), 30);
}

TEST_F(GridActionTest, FlipX3DMirrorsThePictureAtTheEnd) {
    GridAction* action = begin(FlipX3D::create(1));
    // The width follows the cosine of the turn about x = 160: at a quarter turn it is 0, so both
    // sides stand at 160, and at a half turn it is -1, so 0 goes to 320 and 320 to 0. Rounding in
    // the cosine is why x gets a tolerance.
    action->update(0.5f);
    EXPECT_NEAR(mesh().vertex(0, 0).x, 160, 1e-3f) << "edge-on half way";
    action->update(1);
    EXPECT_NEAR(mesh().vertex(0, 0).x, 320, 1e-3f);
    EXPECT_NEAR(mesh().vertex(1, 1).x, 0, 1e-3f);
    EXPECT_EQ(mesh().vertex(1, 1).y, 480);
}

TEST_F(GridActionTest, SplitRowsSendsRowsOutOnAlternateSides) {
    GridAction* action = begin(SplitRows::create(1, 3));
    action->update(1);
    // Three rows of a 480 high window are 160 each and span its whole 320 width. Row 0 leaves to
    // the right by 320 and row 1 to the left by 320, so both end just outside.
    EXPECT_EQ(mesh().tile(0, 0).bottomLeft, Vec2(320, 0));
    EXPECT_EQ(mesh().tile(0, 1).bottomLeft, Vec2(-320, 160));
}

TEST_F(GridActionTest, ShuffleTilesEndsOnAPermutationOfThePlaces) {
    GridAction* action = begin(ShuffleTiles::create(1, Size(4, 3), 5));
    action->update(1);
    std::vector<Vec2> places, originals;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y) {
            places.push_back(mesh().tile(x, y).bottomLeft);
            originals.push_back(mesh().originalTile(x, y).bottomLeft);
        }
    // Without this an action that moved nothing would pass, as the untouched places are a
    // permutation too.
    EXPECT_NE(places, originals);
    auto byPosition = [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    // Sorting both lists the same way drops who sits where; equal lists then mean that each of the
    // 12 places is taken exactly once.
    std::sort(places.begin(), places.end(), byPosition);
    std::sort(originals.begin(), originals.end(), byPosition);
    EXPECT_EQ(places, originals);
}

TEST_F(GridActionTest, LensSpreadsTheCentreAndLeavesTheRimAndOutsideAlone) {
    GridAction* action = begin(Lens3D::create(1, Size(8, 8), Vec2(160, 240), 100));
    action->update(1);
    const Vec2 inside = mesh().vertex(5, 4);  // (200, 240): 40 from the centre
    EXPECT_GT(inside.x, 200);
    // The vertex lies level with the centre, so a push straight away from it changes x alone.
    EXPECT_EQ(inside.y, 240);
    // The corner is about 288 from the centre, well outside the radius of 100.
    EXPECT_EQ(mesh().vertex(0, 0), mesh().originalVertex(0, 0));
}

TEST_F(GridActionTest, OnANodeWithoutAGridTheActionRunsItsTimeAndChangesNothing) {
    Node* plain = Node::create();
    plain->addChild(LayerColor::create(kOldColour));
    harness.runningScene()->addChild(plain);
    plain->runAction(Waves3D::create(0.5f, Size(2, 2), 1, 10));
    // 30 frames at 60 a second are the action's 0.5 s, so it must be over even though it had no
    // grid to work on.
    harness.step(30);
    EXPECT_EQ(plain->numberOfRunningActions(), 0u);
    RecordingRenderer renderer;
    // Only this node is visited, so the single rectangle is its own colour layer.
    plain->visit(renderer, AffineTransform::identity(), 1);
    EXPECT_EQ(renderer.rects.size(), 1u);
    EXPECT_EQ(renderer.meshes, 0u);
}

TEST_F(GridActionTest, AnActionWhoseGridWasRemovedLeavesTheNextGridAlone) {
    // The next grid may be allocated where the removed one was; the shuffle must still know it
    // is not its own (its table has 4 places, the new grid 12).
    GridAction* shuffle = begin(ShuffleTiles::create(1, Size(2, 2), 7));
    grid->removeGrid();
    GridMesh& next = grid->useGrid(4, 3, true);
    shuffle->update(0.5f);
    EXPECT_TRUE(next.isUndeformed());
    // The final update is checked as well, since an action could write its end positions there.
    shuffle->update(1);
    EXPECT_TRUE(next.isUndeformed());
}

TEST_F(GridActionTest, GridNodeDrawsItsSubtreeAsOneTexturedMesh) {
    // The node is visited by hand into a fresh recorder, so nothing else in the scene adds to the
    // counts.
    RecordingRenderer renderer;
    grid->visit(renderer, AffineTransform::identity(), 1);
    EXPECT_EQ(renderer.rects.size(), 1u) << "no grid: the children draw directly";
    EXPECT_EQ(renderer.meshes, 0u);

    GridAction* action = begin(WavesTiles3D::create(1, Size(4, 3), 1, 20));
    action->update(0.25f);
    renderer.clear();
    grid->visit(renderer, AffineTransform::identity(), 1);
    EXPECT_TRUE(renderer.rects.empty()) << "the children went into the canvas";
    EXPECT_EQ(renderer.meshes, 1u);
    EXPECT_EQ(renderer.meshCells, 12u);
    // Holds because each waving tile is still a parallelogram; a twisted one would be cut into
    // several quads.
    ASSERT_EQ(renderer.quads.size(), 12u) << "one quad a tile through the default triangle path";
    const Texture2D* canvas = renderer.quads[0].texture;
    ASSERT_NE(canvas, nullptr);
    for (const TexturedQuad& q : renderer.quads) EXPECT_EQ(q.texture, canvas);

    grid->removeGrid();
    renderer.clear();
    grid->visit(renderer, AffineTransform::identity(), 1);
    EXPECT_EQ(renderer.rects.size(), 1u);
}

TEST_F(GridActionTest, RunsThroughTheActionManagerLikeAnyTimedAction) {
    grid->runAction(FadeOutUpTiles::create(0.5f, Size(2, 2)));
    // 30 frames make up the 0.5 s.
    harness.step(30);
    EXPECT_EQ(grid->numberOfRunningActions(), 0u);
    ASSERT_NE(grid->getGrid(), nullptr) << "the last picture stays until the grid is removed";
    // The top right tile is among the last to go in an upward fade, so if it is gone the fade has
    // run to its end.
    EXPECT_EQ(mesh().tile(1, 1).bottomLeft, mesh().tile(1, 1).topRight);
}

// The default triangle path: a cell that is a moved and stretched rectangle becomes one quad that
// lands exactly on its corners.
TEST(DefaultTrianglePath, AParallelogramCellBecomesAnExactQuad) {
    RecordingRenderer renderer;
    const MeshVertex cell[4] = {
        {{10, 20}, {0, 50}},  // bottom left; texture y grows down
        {{110, 20}, {50, 50}},
        {{130, 70}, {50, 0}},  // sheared to the right
        {{30, 70}, {0, 0}},
    };
    // Two triangles sharing the diagonal from bottom left to top right, in the corner order of the
    // array above.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    TexturedTriangles mesh;
    mesh.vertices = cell;
    mesh.indices = indices;
    mesh.nodeToWorld = AffineTransform::translation(5, 5);
    // The qualified call skips the recorder's own override and runs the base class version, whose
    // quads then arrive in the recorder.
    renderer.Renderer::drawTriangles(mesh);
    ASSERT_EQ(renderer.quads.size(), 1u);
    const TexturedQuad& q = renderer.quads[0];
    EXPECT_EQ(q.texturePixels, Rect(0, 0, 50, 50));
    // The quad's local corners (top left is the texture's top left) land on the cell's corners.
    const Vec2 bottomLeft = q.nodeToWorld.apply(Vec2(q.local.minX(), q.local.minY()));
    const Vec2 topRight = q.nodeToWorld.apply(Vec2(q.local.maxX(), q.local.maxY()));
    const Vec2 topLeft = q.nodeToWorld.apply(Vec2(q.local.minX(), q.local.maxY()));
    // Each corner is moved by (5, 5): (10, 20) to (15, 25), (130, 70) to (135, 75) and (30, 70) to
    // (35, 75).
    EXPECT_NEAR(bottomLeft.x, 15, 1e-3f);
    EXPECT_NEAR(bottomLeft.y, 25, 1e-3f);
    EXPECT_NEAR(topRight.x, 135, 1e-3f);
    EXPECT_NEAR(topRight.y, 75, 1e-3f);
    EXPECT_NEAR(topLeft.x, 35, 1e-3f);
    EXPECT_NEAR(topLeft.y, 75, 1e-3f);
}

TEST(DefaultTrianglePath, ATwistedCellIsCutIntoPiecesThatFollowItsEdges) {
    Harness harness;  // drains the texture's autorelease at the end
    RecordingRenderer renderer;
    // A parallelogram with the other three corners would end at (40, 40). This one ends at (60,
    // 50), which no single affine quad can reach while keeping the rest.
    const MeshVertex cell[4] = {
        {{0, 0}, {0, 40}},
        {{40, 0}, {40, 40}},
        {{60, 50}, {40, 0}},  // top right pulled out: not a parallelogram
        {{0, 40}, {0, 0}},
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    const std::vector<std::uint8_t> pixels(40 * 40 * 4, 255);
    RefPtr<Texture2D> texture(Texture2D::createWithPixels(pixels.data(), 40, 40));
    TexturedTriangles mesh;
    mesh.texture = texture.get();
    mesh.vertices = cell;
    mesh.indices = indices;
    renderer.Renderer::drawTriangles(mesh);
    ASSERT_GT(renderer.quads.size(), 1u);
    // The piece at the top right corner ends on that corner, up to the small twist left in it.
    float nearest = 1e9f;
    // The pieces may come in any order, so the closest top right corner among them is taken.
    for (const TexturedQuad& q : renderer.quads)
        nearest = std::min(nearest,
                           q.nodeToWorld.apply(Vec2(q.local.maxX(), q.local.maxY())).distance(Vec2(60, 50)));
    EXPECT_LT(nearest, 0.5f);
}

}  // namespace
}  // namespace engine::testing
