#pragma once

#include "ui/shop/UIShopTabHire.h"

namespace UI {

// An event world's hire sub-tab: the same draws and daily managers as the main world's, for its own world.
class UIShopTabEventHire : public UIShopTabHire {};

}  // namespace UI
