#pragma once

#include "Tessary/Singleton/MonoSingletonBase.h"

namespace Tessary {

// A component singleton searched in the loaded scenes, never created, and destroyed with its scene.
template <typename T>
class MonoSingleton : public MonoSingletonBase<T, false, false> {};

}  // namespace Tessary
