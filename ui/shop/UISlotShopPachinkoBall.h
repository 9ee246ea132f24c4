#pragma once

#include "ui/shop/UISlotShopGem.h"

namespace UI {

// A pachinko-ball product: the gem product's look and rules.
class UISlotShopPachinkoBall : public UISlotShopGem {};

}  // namespace UI
