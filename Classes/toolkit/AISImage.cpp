/*
 * Creates picture nodes from files or cached sprite frames. The imageAdd overloads chain from the
 * one with a position, through the one with a parent, to the one with only a file, so the null
 * file check sits in the last and the others just test its result.
 */
#include "toolkit/AISImage.h"

#include <engine/base/Director.h>
#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/TextureCache.h>
#include <engine/services/Log.h>

#include <string>

AISImage* AISImage::imageAdd(engine::Node* parent, const char* file, float x, float y) {
    AISImage* image = imageAdd(parent, file);
    if (image) image->setPosition(x, y);
    return image;
}

AISImage* AISImage::imageAdd(engine::Node* parent, const char* file) {
    AISImage* image = imageAdd(file);
    if (image && parent) parent->addChild(image);
    return image;
}

AISImage* AISImage::imageAdd(const char* file) {
    if (!file) return nullptr;
    return engine::createAutoreleased<AISImage>(std::string(file));
}

AISImage* AISImage::imageAddWithSpriteFrameName(const char* name) {
    // The null test runs first, so the cache is never asked about a null name.
    engine::SpriteFrameCache& frames = engine::Director::getInstance()->spriteFrameCache();
    if (!name || !frames.hasSpriteFrame(name)) {
        // Printing a null pointer with %s is undefined, hence the substitute text.
        engine::log("Invalid spriteFrameName: %s", name ? name : "(null)");
        return nullptr;
    }
    return engine::createAutoreleased<AISImage>(frames.spriteFrameByName(name));
}

void AISImage::imageChange(const char* file) {
    if (!file) return;
    setTexture(engine::Director::getInstance()->textureCache().addImage(file));
}
