#pragma once

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "ui/shop/UISlotShop.h"

namespace UI {

class GrayToggler;

// A gem product; one with a cool time shows how many may still be bought today and the time until the next,
// and sends its advert impression each time it becomes buyable.
class UISlotShopGem : public UISlotShop {
public:
    enum class State { Possible = 0, CoolTime = 1, Limited = 2 };

    State GetState();
    bool IsAdCoolTimeProduct() const;
    bool IsBuyPossible() { return GetState() == State::Possible; }

    void OnEnter(const std::string& key) override;
    void OnRefresh() override;
    void OnRefreshLeftTime();
    void OnExit() override;

    platform::WeakRef<UIText> txtBuyCount;
    platform::WeakRef<UIText> txtCoolTime;
    platform::WeakRef<GrayToggler> coolTimeGrayToggler;

private:
    platform::Routine EverySecond();
    platform::Coroutine timer;
    // Whether the last redraw found the product buyable: the impression goes out when it becomes so.
    bool shownPossible = false;
};

}  // namespace UI
