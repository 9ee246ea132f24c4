#pragma once

#include "ui/shop/UISlotShopPackagePachinko.h"

namespace UI {

// A special package of the main world: the manager package's look.
class UISlotShopPackageSpecial : public UISlotShopPackagePachinko {};

}  // namespace UI
