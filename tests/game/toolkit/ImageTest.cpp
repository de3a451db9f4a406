/*
 * Checks image sprites inside a live scene: how the factory builds and attaches them, and how
 * scale and movement reach the node. Each test starts from the running scene of its fixture, makes
 * images through imageAdd and reads the result back through the node's own getters. Time moves
 * only when harness_.step is called, so pool release and actions show their effect after it.
 */
#include "ToolkitTestSupport.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISMoveTo.h"

#include <engine/base/AutoreleasePool.h>

#include <string>
#include <vector>

namespace {

class ImageTest : public toolkit_testing::RunningSceneTest {};

TEST_F(ImageTest, ImageAddPlacesAndParentsTheSpriteAtZeroZ) {
    engine::Node* parent = addRunningNode();
    engine::Node* behind = engine::Node::create();
    engine::Node* front = engine::Node::create();
    engine::Node* sibling = engine::Node::create();
    parent->addChild(behind, -1);
    parent->addChild(front, 2);
    parent->addChild(sibling);

    AISImage* image = AISImage::imageAdd(parent, "bathroom_BG.png", 12, 34);
    ASSERT_NE(image, nullptr);
    // Membership in the current pool shows that the factory hands out an autoreleased object, so
    // the caller owes no release.
    EXPECT_TRUE(engine::AutoreleasePool::current().contains(image));
    EXPECT_EQ(image->getParent(), parent);
    EXPECT_EQ(image->getZOrder(), 0);
    EXPECT_FLOAT_EQ(image->fetchPositionX(), 12);
    EXPECT_FLOAT_EQ(image->fetchPositionY(), 34);
    EXPECT_EQ(image->imageName(), "bathroom_BG.png");
    EXPECT_STREQ(image->typeName(), "Sprite");
    // Among the z 0 children it comes last, below the ones placed in front.
    EXPECT_EQ(parent->getChildren(), (std::vector<engine::Node*>{behind, sibling, image, front}));

    harness_.step();  // the pool lets go; the parent keeps it
    EXPECT_EQ(image->getParent(), parent);
    EXPECT_TRUE(image->isRunning());
}

TEST_F(ImageTest, NullFileGivesNoImageAndAddsNothing) {
    engine::Node* parent = addRunningNode();
    // The null here is the file name. The parent is valid, so a child count of zero proves that it
    // was left untouched.
    EXPECT_EQ(AISImage::imageAdd(parent, nullptr, 1, 2), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(ImageTest, MemberOperationsActOnTheSpriteItself) {
    AISImage* image = AISImage::imageAdd(scene_, "cat_body.png", 100, 200);
    ASSERT_NE(image, nullptr);
    image->applyScale(2);
    EXPECT_FLOAT_EQ(image->getScaleX(), 2);
    EXPECT_FLOAT_EQ(image->getScaleY(), 2);
    image->applyScaleX(3);
    image->applyScaleY(0.5f);
    EXPECT_FLOAT_EQ(image->getScaleX(), 3);
    EXPECT_FLOAT_EQ(image->getScaleY(), 0.5f);

    // A step is a sixtieth of a second, so 30 steps cover the half second of the move exactly. The
    // tolerance absorbs the float error summed over those steps.
    image->applyAction(AISMoveTo::applyMove(0.5f, 400, 600));
    EXPECT_EQ(image->numberOfRunningActions(), 1u);
    harness_.step(30);
    EXPECT_NEAR(image->fetchPositionX(), 400, 1e-3);
    EXPECT_NEAR(image->fetchPositionY(), 600, 1e-3);
}

}  // namespace
