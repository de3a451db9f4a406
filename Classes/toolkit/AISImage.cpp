#include "toolkit/AISImage.h"

#include <string>

AISImage* AISImage::imageAdd(engine::Node* parent, const char* file, float x, float y) {
    if (!file) return nullptr;
    AISImage* image = engine::createAutoreleased<AISImage>(std::string(file));
    if (!image) return nullptr;
    image->setPosition(x, y);
    if (parent) parent->addChild(image);
    return image;
}
