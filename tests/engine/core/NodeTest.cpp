/*
 * Checks the node tree: child order, drawing order, transforms, entering and leaving, and who
 * keeps a node alive. Most tests use nodes that no director runs, calling visit, onEnter or onExit
 * on the root by hand and watching how the call spreads to the children. Transform tests set size,
 * anchor, position, scale and rotation, then map points to world space and back. Ownership tests
 * count destructor calls, because a node must go exactly when its last reference does.
 */
#include <engine/base/AutoreleasePool.h>
#include <engine/base/Director.h>
#include <engine/render/Renderer.h>
#include <engine/scene/Node.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class NodeTest : public ::testing::Test {
protected:
    void TearDown() override { Director::destroyInstance(); }
};

// The size matters because the anchor is a fraction of it: 0.5,0.5 of a node of 100 by 50 is the
// local point 50,25.
Node* sized(float w, float h) {
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

// Rotations go through float sines and cosines, so points are compared with a small tolerance.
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
    // a and c share z 2 and keep the order in which they were added, while b and d go in front of
    // them by z.
    parent->addChild(a, 2);
    parent->addChild(b, -1);
    parent->addChild(c, 2);
    parent->addChild(d, 0);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, d, a, c}));
    parent->reorderChild(a, 2);  // re-ordering puts it last among equals
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, d, c, a}));
    parent->removeChild(d);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, c, a}));
    EXPECT_EQ(d->getParent(), nullptr);
}

TEST_F(NodeTest, DrawOrderFollowsChildOrderWithNegativeZBeneathTheParent) {
    // Logs its name in place of drawing, so the log is the order in which visit reaches the nodes.
    // The pointer to the log is needed because a local class cannot use the test's local
    // variables.
    struct Recorder : Node {
        std::vector<std::string>* log = nullptr;
        std::string name;
        void draw(Renderer&, const AffineTransform&, float) override { log->push_back(name); }
    };
    std::vector<std::string> order;
    auto make = [&](const char* name) {
        auto* n = new Recorder();
        // Hands the reference from new to the pool, so that afterwards the parent alone keeps the
        // node.
        n->autorelease();
        n->log = &order;
        n->name = name;
        return n;
    };
    Recorder* root = make("root");
    root->addChild(make("above"), 1);
    root->addChild(make("below"), -1);
    Recorder* hidden = make("hidden");
    // With z 0 it would be drawn between root and "above"; being invisible, it must be left out by
    // visit.
    hidden->setVisible(false);
    root->addChild(hidden, 0);
    CountingRenderer renderer;
    root->visit(renderer, AffineTransform::identity(), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"below", "root", "above"}));
}

TEST_F(NodeTest, TransformsScaleAndRotateAboutTheAnchor) {
    Node* n = sized(100, 50);
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(200, 300);
    // The anchor, local 50,25, lands exactly on the position.
    expectNear(n->convertToWorldSpace(Vec2(50, 25)), Vec2(200, 300));
    n->setScale(2);
    // The corner is 50,25 away from the anchor; doubled, that is 100,50, which added to 200,300
    // gives 300,350.
    expectNear(n->convertToWorldSpace(Vec2(100, 50)), Vec2(300, 350));
    // Clockwise: the local +x axis points down the screen after 90 degrees.
    n->setScale(1);
    n->setRotation(90);
    // This point lies 50 to the right of the anchor. Turned clockwise it is 50 below it, at
    // 200,250, and the next line must undo this.
    expectNear(n->convertToWorldSpace(Vec2(100, 25)), Vec2(200, 250));
    expectNear(n->convertToNodeSpace(Vec2(200, 250)), Vec2(100, 25));
}

TEST_F(NodeTest, BoundingBoxIsTheParentSpaceBoxOfTheContent) {
    Node* n = sized(100, 50);
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(200, 300);
    // The sides become 100 * 0.5 = 50 and 50 * 2 = 100. Half of each is taken from the position to
    // get the origin, 175,250.
    n->setScale(0.5f, 2);
    Rect box = n->boundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 175);
    EXPECT_FLOAT_EQ(box.origin.y, 250);
    EXPECT_FLOAT_EQ(box.size.width, 50);
    EXPECT_FLOAT_EQ(box.size.height, 100);
    n->setScale(1);
    // A quarter turn swaps the sides, so the box reaches from y 250 to 350 and holds the point at
    // 349. Unturned, it would end at 325.
    n->setRotation(90);
    box = n->boundingBox();
    EXPECT_NEAR(box.size.width, 50, 1e-3f);
    EXPECT_NEAR(box.size.height, 100, 1e-3f);
    EXPECT_TRUE(box.containsPoint(Vec2(200, 349)));
}

TEST_F(NodeTest, WorldTransformComposesParents) {
    Node* parent = sized(320, 480);
    parent->setPosition(10, 20);
    parent->setScale(0.5f);
    Node* child = Node::create();
    child->setPosition(100, 100);
    parent->addChild(child);
    // The parent has no anchor set and scales about its corner: 100 * 0.5 + 10 = 60 and 100 * 0.5
    // + 20 = 70.
    expectNear(child->convertToWorldSpace(Vec2(0, 0)), Vec2(60, 70));
    expectNear(child->convertToNodeSpace(Vec2(60, 70)), Vec2(0, 0));
}

TEST_F(NodeTest, IgnoringTheAnchorPutsTheContentCornerAtThePositionAndScalesAboutTheCentre) {
    Node* layer = sized(320, 480);
    layer->setAnchorPoint(Vec2(0.5f, 0.5f));
    layer->setIgnoreAnchorPointForPosition(true);
    expectNear(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(0, 0));
    // The anchor no longer shifts the layer, but it is still the centre of scaling: 160,240 stays
    // put and the corner moves halfway towards it, to 80,120.
    layer->setScale(0.5f);
    expectNear(layer->convertToWorldSpace(Vec2(160, 240)), Vec2(160, 240));
    expectNear(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(80, 120));
}

TEST_F(NodeTest, ChildrenEnterAndExitWithTheirParent) {
    struct Tracker : Node {
        int enters = 0, exits = 0;
        void onEnter() override {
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
    // Joining a parent that is not running does not make the child enter; it enters with the
    // parent.
    EXPECT_EQ(child->enters, 0);
    root->onEnter();
    EXPECT_TRUE(child->isRunning());
    auto* late = new Tracker();
    late->autorelease();
    // This parent is already running, so the child enters during addChild itself, and below it
    // exits during removeChild.
    root->addChild(late);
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
    // Holds the parent apart from the pool, so it lives until the end of the test.
    RefPtr<Node> keep(parent);
    auto* child = new Probe();
    child->d = &destroyed;
    parent->addChild(child);
    child->release();            // the parent's reference is the only one
    parent->removeFromParent();  // no parent: nothing happens
    // The child must be freed here, by the removal, and not later by the drain.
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
            // Changes the parent's list while removeAllChildren is still working through it, so
            // that loop cannot rely on the list staying as it was. The sibling is a plain pointer
            // and is not kept alive from here.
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
    // The children must be running, so that their removal calls onExit, where the sibling is taken
    // away.
    parent->onEnter();
    parent->removeAllChildren();
    // Exactly 1: the sibling is neither left behind nor released a second time by the outer
    // removal.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    AutoreleasePool::current().drain();
}

TEST_F(NodeTest, AddingAChildThatHasAParentIsRefused) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // The second parent does not take the child over; to move a node, remove it from its old
    // parent first.
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    // A null child is ignored and leaves the count as it was.
    a->addChild(nullptr);
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

}  // namespace
}  // namespace engine
