#include "toolkit/AISArray.h"

#include <cstdarg>

AISArray* AISArray::setObjects(engine::Ref* o1, ...) {
    if (!o1) return nullptr;
    AISArray* array = engine::createAutoreleased<AISArray>();
    array->setObject(o1);
    std::va_list rest;
    va_start(rest, o1);
    while (engine::Ref* object = va_arg(rest, engine::Ref*)) array->setObject(object);
    va_end(rest);
    return array;
}

void AISArray::setObject(engine::Ref* object) {
    if (object) objects_.emplace_back(object);
}

engine::Ref* AISArray::fetchObject(std::size_t index) const {
    return index < objects_.size() ? objects_[index].get() : nullptr;
}
