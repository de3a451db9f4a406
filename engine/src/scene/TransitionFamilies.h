#pragma once
// Each family of transitions lives in a file of its own and makes the effects it knows: a fresh,
// not yet initialised transition (one reference, owned by the caller), or null for other effects.

#include <engine/scene/TransitionScene.h>

namespace engine::transitions {

TransitionScene* newFadeTransition(TransitionEffect effect);
TransitionScene* newTileTransition(TransitionEffect effect);
TransitionScene* newProgressTransition(TransitionEffect effect);
TransitionScene* newMotionTransition(TransitionEffect effect);
TransitionScene* newFlipTransition(TransitionEffect effect);

}  // namespace engine::transitions
