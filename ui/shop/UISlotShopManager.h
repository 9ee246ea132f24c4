#pragma once

#include "ui/shop/UISlotShop.h"

namespace UI {

class UIGachaInfo;

// A special hire product, with the odds button of its gacha.
class UISlotShopManager : public UISlotShop {
public:
    void OnEnter(const std::string& key) override;
    void OnRefresh() override;

    platform::WeakRef<UIGachaInfo> gachaInfo;
};

}  // namespace UI
