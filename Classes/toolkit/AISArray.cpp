/*
 * Stores retained engine objects in order. setObject drops nulls, so a null from fetchObject
 * always means that the index is past the end.
 */
#include "toolkit/AISArray.h"

AISArray* AISArray::withObjects(const std::vector<engine::Ref*>& objects) {
    if (objects.empty()) return nullptr;
    AISArray* array = engine::createAutoreleased<AISArray>();
    for (engine::Ref* object : objects) array->setObject(object);
    return array;
}

void AISArray::setObject(engine::Ref* object) {
    if (object) objects_.emplace_back(object);
}

engine::Ref* AISArray::fetchObject(std::size_t index) const {
    return index < objects_.size() ? objects_[index].get() : nullptr;
}
