#pragma once

#include "ui/shop/UISlotShopPackage.h"

class UIManagerSpineRenderer;

namespace UI {

// A manager package: prices before and now, value, buy limit, rewards and the manager's looping portrait.
class UISlotShopPackagePachinko : public UISlotShopPackage {
public:
    void OnEnter(const std::string& key) override;
    void OnRefresh() override;
    void OnExit() override;

    platform::WeakRef<UIText> txtPrice;
    platform::WeakRef<UIText> txtPriceBefore;
    platform::WeakRef<UIText> txtValue;
    platform::WeakRef<UIText> txtBuylimit;
    platform::WeakRef<::UIManagerSpineRenderer> spineRender;
};

}  // namespace UI
