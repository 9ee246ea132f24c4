#pragma once

#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/WeakRef.h"
#include "tables/UnlockType.h"
#include "ui/shop/UIShopCategory.h"

namespace UI {

class ActiveToggler;
class GrayToggler;
class UIText;

// Today's daily manager offer of the world with its refresh button (an advert product that deals a new offer) and
// the countdowns to the button's next use and to the daily reset; dealt anew at the daily reset.
class UIShopCategoryManagerDaily : public UIShopCategory {
public:
    platform::WeakRef<UIText> txtDailyTime;
    platform::WeakRef<UIText> txtAdCoolTime;
    platform::WeakRef<GrayToggler> grayToggler;
    platform::WeakRef<ActiveToggler> unlockToggler;
    platform::WeakRef<UIText> txtUnlock;

    void OnEnter(WorldType wType, ShopCategory cate) override;
    void OnExit() override;
    void OnRefresh() override;
    void RefreshUnlock();
    void OnRefreshADLeftTime();
    void OnRefeshSlots();
    void OnButtonRefeshDailyManager();

    std::string ResetKey() const;
    UnlockType GetUnlockType() const;

private:
    platform::Routine EverySecond();
    void OnMidnight() { OnRefresh(); }
    bool listening = false;
    platform::Coroutine timer;
};

}  // namespace UI
