/*
 * Hands back the engine's own show action with nothing added.
 */
#include "toolkit/AISShow.h"

engine::Show* AISShow::create() {
    return engine::Show::create();
}
