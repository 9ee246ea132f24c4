#pragma once

#include "Tessary/Singleton/MonoSingletonBase.h"

namespace Tessary {

// A component singleton searched, never created; the registered object survives scene loads. Its scene must
// carry it.
template <typename T>
class MonoSingletonDontDestory : public MonoSingletonBase<T, false, true> {};

}  // namespace Tessary
