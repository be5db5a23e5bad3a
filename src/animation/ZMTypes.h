#pragma once
// What the animation engine animates with: the value records, TZMValue and interpolation,
// property access by name and the engine's clock.
#include "animation/ZMClock.h"
#include "animation/ZMProperties.h"
#include "animation/ZMRecords.h"
#include "animation/ZMValue.h"
