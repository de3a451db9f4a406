#pragma once
// Every action, for code that uses many of them.

#include <engine/actions/Action.h>
#include <engine/actions/ActionEase.h>
#include <engine/actions/ActionInstant.h>
#include <engine/actions/ActionInterval.h>
#include <engine/actions/ActionManager.h>
#include <engine/actions/Animate.h>
#include <engine/actions/Animation.h>
#include <engine/actions/CallFunc.h>
#include <engine/actions/DelayTime.h>
#include <engine/actions/EaseBack.h>
#include <engine/actions/EaseBounce.h>
#include <engine/actions/EaseCurves.h>
#include <engine/actions/EaseElastic.h>
#include <engine/actions/EaseExponential.h>
#include <engine/actions/EaseRate.h>
#include <engine/actions/FadeActions.h>
#include <engine/actions/JumpActions.h>
#include <engine/actions/MoveActions.h>
#include <engine/actions/Place.h>
#include <engine/actions/Repeat.h>
#include <engine/actions/RotateActions.h>
#include <engine/actions/ScaleActions.h>
#include <engine/actions/Sequence.h>
#include <engine/actions/Spawn.h>
#include <engine/actions/VisibilityActions.h>
