#pragma once

#include "Tessary/Singleton/MonoSingletonBase.h"

namespace Tessary {

// A component singleton searched, else created as "Singleton of <full type name>"; survives scene loads.
template <typename T>
class MonoSingletonWithCreateDontDestory : public MonoSingletonBase<T, true, true> {};

}  // namespace Tessary
