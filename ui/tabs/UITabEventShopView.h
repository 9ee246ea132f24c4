#pragma once

#include "ui/tabs/UITabShopView.h"

// An event world's shop: the main world's three sub-tabs with the event panels; which sub-tab it shows is not kept
// for the next opening.
class UITabEventShopView : public UITabShopView {
protected:
    bool RemembersSubTab() const override { return false; }
};
