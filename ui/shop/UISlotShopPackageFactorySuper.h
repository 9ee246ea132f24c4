#pragma once

#include "ui/shop/UISlotShopPackageFactoryHyper.h"

namespace UI {

// The smaller factory booster package: the same look and the same purchase effects as the larger one.
class UISlotShopPackageFactorySuper : public UISlotShopPackageFactoryHyper {};

}  // namespace UI
