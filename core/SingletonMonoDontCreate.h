#pragma once

#include "core/SingletonMonoPlaced.h"

// A persistent component that its first scene must carry: access never searches nor makes one. It registers
// itself and becomes persistent when created.
template <typename T>
using SingletonMonoDontCreate = SingletonMonoPlaced<T, true>;
