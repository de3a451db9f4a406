/*
 * Checks how long the texture cache keeps a picture and who else keeps it alive. Tests load small
 * pictures by name, hold some of them through a RefPtr or a sprite, and then remove, sweep or
 * purge. Where sprites are involved, the autorelease pool is drained before the sweep, so that
 * only deliberate holders are left.
 */
#include "ResourceTestSupport.h"

#include <engine/base/AutoreleasePool.h>
#include <engine/base/Director.h>
#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/Sprite.h>

namespace engine {
namespace {

using testsupport::ResourceTest;

// The two pictures differ in size, so a mix-up between them would show in the size checks.
class TextureCacheTest : public ResourceTest {
protected:
    TextureCacheTest() {
        assets_.writePng("kept.png", 8, 6);
        assets_.writePng("loose.png", 4, 4);
    }
    TextureCache& cache() { return Director::getInstance()->textureCache(); }
};

TEST_F(TextureCacheTest, OneTexturePerName) {
    Texture2D* kept = cache().addImage("kept.png");
    EXPECT_EQ(cache().addImage("kept.png"), kept);
    EXPECT_EQ(cache().textureForKey("kept.png"), kept);
    EXPECT_EQ(cache().textureForKey("loose.png"), nullptr) << "a lookup loads nothing";
    EXPECT_NE(cache().addImage("loose.png"), kept);
    EXPECT_EQ(cache().textureCount(), 2u);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsWhatASpriteHolds) {
    RefPtr<Sprite> sprite(Sprite::create("kept.png"));
    cache().addImage("loose.png");
    // A name without a file also gets a cache entry, which the sweep has to clear like the others.
    cache().addImage("missing.png");
    // Gives up the references waiting in the autorelease pool. Without this the sprite could
    // outlive the reset below and go on holding its texture.
    AutoreleasePool::current().drain();

    cache().removeUnusedTextures();
    EXPECT_EQ(cache().textureCount(), 1u);
    EXPECT_EQ(cache().textureForKey("kept.png"), sprite->getTexture());

    // With the sprite gone, the cache is the last holder of kept.png, so the second sweep can drop
    // it.
    sprite.reset();
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().textureCount(), 0u);
}

// Removal, by pointer or by name, gives up the cache's reference only. Because the old texture
// stays alive in held, its address cannot be reused, which makes the pointer comparison at the end
// meaningful.
TEST_F(TextureCacheTest, RemovingATextureDoesNotFreeItUnderItsHolder) {
    RefPtr<Texture2D> held(cache().addImage("kept.png"));
    cache().addImage("loose.png");

    cache().removeTexture(held.get());
    cache().removeTextureForKey("loose.png");
    EXPECT_EQ(cache().textureCount(), 0u);
    EXPECT_EQ(held->getContentSize(), Size(8, 6));
    EXPECT_EQ(held->referenceCount(), 1u);
    // Asked for again, the name gives a fresh texture.
    EXPECT_NE(cache().addImage("kept.png"), held.get());
}

TEST_F(TextureCacheTest, DescribeListsNameSizeAndReferences) {
    RefPtr<Texture2D> held(cache().addImage("kept.png"));
    cache().addImage("loose.png");
    // The cache counts as one reference: kept.png has 2 with the RefPtr, loose.png has just the
    // cache's.
    EXPECT_EQ(cache().describe(), "\"kept.png\" 8x6 refs=2\n\"loose.png\" 4x4 refs=1\n");
    cache().removeAllTextures();
    EXPECT_EQ(cache().describe(), "");
}

TEST_F(TextureCacheTest, DirectorPurgeDropsUnheldTexturesAndFrames) {
    assets_.writePng("sheet.png", 64, 64);
    RefPtr<Sprite> sprite(Sprite::create("kept.png"));
    Director::getInstance()->spriteFrameCache().addSpriteFramesWithFile("frames_format2.plist");
    AutoreleasePool::current().drain();

    // The frames refer to the sheet, so the count of 1 below is reached only if they are released
    // before the unused textures are judged.
    Director::getInstance()->purgeCachedData();
    EXPECT_EQ(Director::getInstance()->spriteFrameCache().frameCount(), 0u);
    // The sheet went with its frames.
    EXPECT_EQ(cache().textureCount(), 1u);
    EXPECT_NE(cache().textureForKey("kept.png"), nullptr);
}

}  // namespace
}  // namespace engine
