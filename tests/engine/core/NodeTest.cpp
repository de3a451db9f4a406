/*
 * Tests the scene node: child order and drawing order, the transforms and opacity handed down
 * while drawing, coordinate conversion, enter and exit calls, and ownership of children. Drawing
 * tests use node subclasses that write to a log instead of rendering, then visit the root with a
 * counting renderer and compare the log. Transform tests use round sizes and positions so the
 * expected matrices can be worked out by hand. Ownership tests create nodes with new and release
 * them explicitly, so that the parent's reference is the last one and destruction can be observed
 * exactly.
 */
#include <engine/base/AutoreleasePool.h>
#include <engine/base/Director.h>
#include <engine/render/Renderer.h>
#include <engine/scene/Node.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

class NodeTest : public ::testing::Test {
protected:
    // Drops the director singleton so that nothing it gathered carries over into the next test.
    void TearDown() override { Director::destroyInstance(); }
};

// The node belongs to the autorelease pool, so it lasts until the next drain unless something else
// retains it.
Node* sized(float w, float h) {
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

// The tolerance absorbs the float error that rotation brings in; tests without rotation can
// compare whole transforms exactly.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(NodeTest, ChildrenOrderByZThenInsertion) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 2);
    parent->addChild(b, -1);
    parent->addChild(c, 2);
    parent->addChild(d, 0);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, d, a, c}));
    parent->reorderChild(a, 2);  // re-ordering puts it last among equals
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, d, c, a}));
    parent->removeChild(d);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, c, a}));
    // The autorelease pool still holds the removed child, so it can be asked for its parent.
    EXPECT_EQ(d->getParent(), nullptr);
}

TEST_F(NodeTest, DrawOrderFollowsChildOrderWithNegativeZBeneathTheParent) {
    struct Recorder : Node {
        std::vector<std::string>* log = nullptr;
        std::string name;
        void draw(Renderer&, const AffineTransform&, float) override { log->push_back(name); }
    };
    std::vector<std::string> order;
    auto make = [&](const char* name) {
        auto* n = new Recorder();
        n->autorelease();
        n->log = &order;
        n->name = name;
        return n;
    };
    Recorder* root = make("root");
    root->addChild(make("above"), 1);
    // The negative z places it before its parent in the drawing order although it was added after
    // "above".
    root->addChild(make("below"), -1);
    Recorder* hidden = make("hidden");
    hidden->setVisible(false);
    // With z 0 it would be drawn between "root" and "above"; being invisible keeps it out of the
    // log.
    root->addChild(hidden, 0);
    CountingRenderer renderer;
    root->visit(renderer, AffineTransform::identity(), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"below", "root", "above"}));
}

// Records each draw: its name, the world transform and the opacity it was given.
struct DrawLog {
    struct Entry {
        std::string name;
        AffineTransform world;
        float opacity;
    };
    std::vector<Entry> entries;
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Entry& e : entries) out.push_back(e.name);
        return out;
    }
    // Finds the first entry of that name, so a log reused for a second pass must be cleared in
    // between. A missing name fails the test and yields the first entry, which needs a log that is
    // not empty. The reference ends when the entries are cleared.
    const Entry& operator[](const std::string& name) const {
        for (const Entry& e : entries)
            if (e.name == name) return e;
        ADD_FAILURE() << name << " was not drawn";
        return entries.front();
    }
};

// Logs what it is given instead of drawing. The log pointer must be set before the first visit:
// make() does so, while subclasses created with new have to set it themselves.
struct Drawn : Node {
    DrawLog* log = nullptr;
    std::string name;
    void draw(Renderer&, const AffineTransform& world, float opacity) override {
        log->entries.push_back({name, world, opacity});
    }
    static Drawn* make(DrawLog& log, const char* name) {
        auto* n = new Drawn();
        n->autorelease();
        n->log = &log;
        n->name = name;
        return n;
    }
};

TEST_F(NodeTest, DrawGetsTheComposedTransformAndTheOpacityPassedDown) {
    DrawLog log;
    Drawn* root = Drawn::make(log, "root");
    root->setPosition(10, 20);
    root->setScale(2);
    root->setOpacity(102);  // 0.4
    root->setCascadeOpacityEnabled(true);
    Drawn* middle = Drawn::make(log, "middle");
    middle->setPosition(5, 5);
    middle->setOpacity(51);  // 0.2, not passed on
    Drawn* leaf = Drawn::make(log, "leaf");
    leaf->setPosition(1, 1);
    root->addChild(middle);
    middle->addChild(leaf);
    CountingRenderer renderer;
    root->visit(renderer, AffineTransform::identity(), 1);
    ASSERT_EQ(log.names(), (std::vector<std::string>{"root", "middle", "leaf"}));
    EXPECT_EQ(log["root"].world, (AffineTransform{2, 0, 0, 2, 10, 20}));
    // The parent's scale applies to the child's position: 10 + 2 * 5 = 20 and 20 + 2 * 5 = 30. The
    // leaf adds 2 * 1 to each.
    EXPECT_EQ(log["middle"].world, (AffineTransform{2, 0, 0, 2, 20, 30}));
    EXPECT_EQ(log["leaf"].world, (AffineTransform{2, 0, 0, 2, 22, 32}));
    EXPECT_FLOAT_EQ(log["root"].opacity, 0.4f);
    // The root cascades, so the middle node gets 0.4 * 0.2. The middle does not, so the leaf
    // receives the 0.4 that came from above, without the middle's own 0.2.
    EXPECT_FLOAT_EQ(log["middle"].opacity, 0.08f);
    EXPECT_FLOAT_EQ(log["leaf"].opacity, 0.4f);

    // A node moved between frames is drawn where it now is; its parents keep their places.
    leaf->setPosition(3, 3);
    middle->setScale(0.5f);
    log.entries.clear();
    root->visit(renderer, AffineTransform::identity(), 1);
    // The scales multiply to 2 * 0.5 = 1 while the middle's origin stays put; the leaf then lies 3
    // * 1 further on, at (23, 33).
    EXPECT_EQ(log["middle"].world, (AffineTransform{1, 0, 0, 1, 20, 30}));
    EXPECT_EQ(log["leaf"].world, (AffineTransform{1, 0, 0, 1, 23, 33}));
}

TEST_F(NodeTest, ANodeThatDrawsItsOwnTreeIsLeftToDoSoAtAnyDepth) {
    struct OwnTree : Drawn {
        // Marks the node as one whose visit() the drawing walk must call instead of going through
        // its children itself.
        OwnTree() { drawsItsOwnTree(); }
        void visit(Renderer&, const AffineTransform& world, float opacity) override {
            log->entries.push_back({"own tree", world, opacity});
        }
    };
    DrawLog log;
    Drawn* root = Drawn::make(log, "root");
    Drawn* middle = Drawn::make(log, "middle");
    auto* own = new OwnTree();
    own->autorelease();
    own->log = &log;
    // The override does not pass the visit on, so this child shows up in the log only if the walk
    // wrongly descends past its parent.
    own->addChild(Drawn::make(log, "left to the own tree"));
    root->addChild(middle);
    middle->addChild(own);
    // Shows that the walk goes on with the next sibling after a node that drew itself.
    middle->addChild(Drawn::make(log, "after"));
    CountingRenderer renderer;
    root->visit(renderer, AffineTransform::identity(), 1);
    EXPECT_EQ(log.names(), (std::vector<std::string>{"root", "middle", "own tree", "after"}));
}

TEST_F(NodeTest, AChildAddedWhileDrawingIsDrawnInTheSamePass) {
    struct AddsASibling : Drawn {
        Node* late = nullptr;
        void draw(Renderer& renderer, const AffineTransform& world, float opacity) override {
            Drawn::draw(renderer, world, opacity);
            // exchange clears the pointer before addChild runs, so the sibling is added in the
            // first pass only. It joins the children while the parent is walking them, which the
            // walk has to withstand.
            if (late) getParent()->addChild(std::exchange(late, nullptr));
        }
    };
    DrawLog log;
    Drawn* root = Drawn::make(log, "root");
    auto* adder = new AddsASibling();
    adder->autorelease();
    adder->log = &log;
    adder->name = "adder";
    adder->late = Drawn::make(log, "late");
    root->addChild(adder);
    root->addChild(Drawn::make(log, "last"));
    CountingRenderer renderer;
    root->visit(renderer, AffineTransform::identity(), 1);
    // Equal z puts the newcomer behind "last", a place the walk has yet to reach, so it is still
    // drawn in this pass.
    EXPECT_EQ(log.names(), (std::vector<std::string>{"root", "adder", "last", "late"}));
    log.entries.clear();
    root->visit(renderer, AffineTransform::identity(), 1);
    EXPECT_EQ(log.names(), (std::vector<std::string>{"root", "adder", "last", "late"}));
}

TEST_F(NodeTest, TransformsScaleAndRotateAboutTheAnchor) {
    Node* n = sized(100, 50);
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(200, 300);
    expectNear(n->convertToWorldSpace(Vec2(50, 25)), Vec2(200, 300));
    n->setScale(2);
    // The corner lies (50, 25) from the anchor; doubled, that is (100, 50) from the position.
    expectNear(n->convertToWorldSpace(Vec2(100, 50)), Vec2(300, 350));
    // Clockwise: the local +x axis points down the screen after 90 degrees.
    n->setScale(1);
    n->setRotation(90);
    // The point lies 50 to the right of the anchor, which a clockwise quarter turn makes 50 below
    // it, as y grows upwards.
    expectNear(n->convertToWorldSpace(Vec2(100, 25)), Vec2(200, 250));
    expectNear(n->convertToNodeSpace(Vec2(200, 250)), Vec2(100, 25));
}

TEST_F(NodeTest, MovesBetweenOtherChangesKeepTheAnchorAndTheScale) {
    Node* n = sized(100, 50);
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setScale(2);
    n->setPosition(200, 300);
    // The translation is the position less the scaled anchor offset: 200 - 2 * 50 = 100 and 300 -
    // 2 * 25 = 250. A plain move must keep that offset, so the next result differs by exactly 10
    // in each coordinate.
    EXPECT_EQ(n->nodeToParentTransform(), (AffineTransform{2, 0, 0, 2, 100, 250}));
    n->setPosition(210, 310);
    EXPECT_EQ(n->nodeToParentTransform(), (AffineTransform{2, 0, 0, 2, 110, 260}));
    // The position names the corner: the centre lands at (260, 335).
    n->setIgnoreAnchorPointForPosition(true);
    // Scaling still happens about the centre, so the origin is 260 - 2 * 50 = 160 and 335 - 2 * 25
    // = 285.
    EXPECT_EQ(n->nodeToParentTransform(), (AffineTransform{2, 0, 0, 2, 160, 285}));
    n->setPosition(0, 0);
    EXPECT_EQ(n->nodeToParentTransform(), (AffineTransform{2, 0, 0, 2, -50, -25}));
    n->setPosition(10, 10);
    n->setScale(1);
    // At scale 1 the offset added for the corner and the one taken off for the anchor cancel,
    // leaving the bare position.
    EXPECT_EQ(n->nodeToParentTransform(), (AffineTransform{1, 0, 0, 1, 10, 10}));
}

TEST_F(NodeTest, BoundingBoxIsTheParentSpaceBoxOfTheContent) {
    Node* n = sized(100, 50);
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(200, 300);
    n->setScale(0.5f, 2);
    Rect box = n->boundingBox();
    // The scaled content measures 50 by 100 around (200, 300), so it starts at 200 - 25 and 300 -
    // 50.
    EXPECT_FLOAT_EQ(box.origin.x, 175);
    EXPECT_FLOAT_EQ(box.origin.y, 250);
    EXPECT_FLOAT_EQ(box.size.width, 50);
    EXPECT_FLOAT_EQ(box.size.height, 100);
    n->setScale(1);
    n->setRotation(90);
    box = n->boundingBox();
    EXPECT_NEAR(box.size.width, 50, 1e-3f);
    EXPECT_NEAR(box.size.height, 100, 1e-3f);
    // On its side the box reaches up to y = 350; without the rotation it would end at 325 and miss
    // this point.
    EXPECT_TRUE(box.containsPoint(Vec2(200, 349)));
}

TEST_F(NodeTest, WorldTransformComposesParents) {
    Node* parent = sized(320, 480);
    parent->setPosition(10, 20);
    parent->setScale(0.5f);
    Node* child = Node::create();
    child->setPosition(100, 100);
    parent->addChild(child);
    // The parent halves the child's position before adding its own: 10 + 0.5 * 100 = 60 and 20 +
    // 0.5 * 100 = 70. The second check takes the same way back.
    expectNear(child->convertToWorldSpace(Vec2(0, 0)), Vec2(60, 70));
    expectNear(child->convertToNodeSpace(Vec2(60, 70)), Vec2(0, 0));
}

TEST_F(NodeTest, IgnoringTheAnchorPutsTheContentCornerAtThePositionAndScalesAboutTheCentre) {
    Node* layer = sized(320, 480);
    layer->setAnchorPoint(Vec2(0.5f, 0.5f));
    layer->setIgnoreAnchorPointForPosition(true);
    expectNear(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(0, 0));
    layer->setScale(0.5f);
    expectNear(layer->convertToWorldSpace(Vec2(160, 240)), Vec2(160, 240));
    // The centre (160, 240) stays fixed and the corner moves half way towards it.
    expectNear(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(80, 120));
}

TEST_F(NodeTest, ChildrenEnterAndExitWithTheirParent) {
    struct Tracker : Node {
        int enters = 0, exits = 0;
        void onEnter() override {
            // The base call comes first in both overrides; it is what marks the node running or
            // stopped and passes the call on to the children.
            Node::onEnter();
            ++enters;
        }
        void onExit() override {
            Node::onExit();
            ++exits;
        }
    };
    auto* root = new Tracker();
    root->autorelease();
    auto* child = new Tracker();
    child->autorelease();
    root->addChild(child);
    // The parent is not running yet, so adding the child must not enter it.
    EXPECT_EQ(child->enters, 0);
    root->onEnter();
    EXPECT_TRUE(child->isRunning());
    auto* late = new Tracker();
    late->autorelease();
    root->addChild(late);
    // Added to a running parent, a child enters at once, and removal likewise makes it exit.
    EXPECT_EQ(late->enters, 1);
    root->removeChild(late);
    EXPECT_EQ(late->exits, 1);
    root->onExit();
    EXPECT_EQ(child->exits, 1);
    EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTest, RemovedChildIsFreedOnceNothingHoldsIt) {
    int destroyed = 0;
    struct Probe : Node {
        int* d = nullptr;
        ~Probe() override { ++*d; }
    };
    Node* parent = Node::create();
    RefPtr<Node> keep(parent);
    auto* child = new Probe();
    child->d = &destroyed;
    parent->addChild(child);
    // new gave one reference and addChild a second. Giving up the first leaves the parent as sole
    // owner, so removeAllChildren destroys the child at once, without a drain.
    child->release();            // the parent's reference is the only one
    parent->removeFromParent();  // no parent: nothing happens
    parent->removeAllChildren();
    EXPECT_EQ(destroyed, 1);
    AutoreleasePool::current().drain();
}

TEST_F(NodeTest, ChildLeavingMayRemoveASiblingWhileAllChildrenAreRemoved) {
    int destroyed = 0;
    struct Probe : Node {
        int* d = nullptr;
        ~Probe() override { ++*d; }
    };
    struct TakesSiblingAlong : Node {
        Node* sibling = nullptr;
        void onExit() override {
            Node::onExit();
            // Changes the parent's child list from inside its own removeAllChildren, the case
            // under test.
            if (getParent()) getParent()->removeChild(sibling);
        }
    };
    RefPtr<Node> parent(Node::create());
    auto* leaving = new TakesSiblingAlong();
    auto* sibling = new Probe();
    sibling->d = &destroyed;
    leaving->sibling = sibling;
    parent->addChild(leaving);
    parent->addChild(sibling);
    leaving->release();
    sibling->release();  // the parent holds the only references
    // The children must be running, or their removal would not call the onExit that takes the
    // sibling out.
    parent->onEnter();
    parent->removeAllChildren();
    // Exactly one destruction: the sibling is neither leaked nor released a second time when the
    // outer removal carries on.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    AutoreleasePool::current().drain();
}

TEST_F(NodeTest, AddingAChildThatHasAParentIsRefused) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // Refused without side effects: the child stays with its first parent and the second gains
    // nothing. A null child is ignored in the same way.
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    a->addChild(nullptr);
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

}  // namespace
}  // namespace engine
