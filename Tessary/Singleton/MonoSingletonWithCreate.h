#pragma once

#include "Tessary/Singleton/MonoSingletonBase.h"

namespace Tessary {

// A component singleton searched, else created as "Singleton of <full type name>"; goes with its scene.
template <typename T>
class MonoSingletonWithCreate : public MonoSingletonBase<T, true, false> {};

}  // namespace Tessary
