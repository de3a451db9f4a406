/*
 * Hands an object to the current autorelease pool and returns it, so calls can be chained.
 */
#include <engine/base/AutoreleasePool.h>
#include <engine/base/Ref.h>

#include <cassert>

namespace engine {

Ref::~Ref() = default;

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

}  // namespace engine
