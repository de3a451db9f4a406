/*
 * Offers the engine's hide action through one static factory without arguments.
 */
#include "toolkit/AISHide.h"

engine::Hide* AISHide::create() {
    return engine::Hide::create();
}
