#pragma once

#include "core/SingletonMonoPlaced.h"

// A scene-local manager component: never searched for nor made on access; the scene's component registers
// itself when it is created and goes with its scene.
template <typename T>
using SingletonMonoD = SingletonMonoPlaced<T, false>;
