/*
 * Makes the autoreleased action that does nothing; clone uses it too.
 */
#include "toolkit/AISAction.h"

AISAction* AISAction::create() {
    return engine::createAutoreleased<AISAction>();
}
