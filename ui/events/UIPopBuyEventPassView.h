#pragma once

#include "kinds/WorldType.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/events/UIPopBuyEventPassModel.h"

namespace UI {
class Toggler;
class UIText;
}  // namespace UI

// Sells the premium pass of an event world and lists what it adds: the premium track, the extra balls on event
// quests (with the ones missed so far) and longer offline earnings. It stays open after a purchase, in its
// owned look.
class UIPopBuyEventPassView : public UI::UIPopupViewT<UIPopBuyEventPassModel> {
public:
    static constexpr float REFRESH_SEC = 1.0f;

    platform::WeakRef<UI::UIText> txtPricePremium;
    platform::WeakRef<UI::UIText> txtOfflineReward;
    platform::WeakRef<UI::UIText> txtPremiumRewardMarbieBonus;
    platform::WeakRef<UI::UIText> txtEventTime;
    platform::WeakRef<UI::Toggler> togglePurchaseButton;
    platform::WeakRef<UI::Toggler> toggleAdditionalMaribe;
    platform::WeakRef<UI::UIText> txtAdditionalMarbieCount;

    void OnEnter(UIPopBuyEventPassModel* model) override;
    void OnExit() override;
    void OnRefresh() override;
    void OnRefreshLeftTime();
    void RefreshPrice();
    void OnRefreshAdditionalMarbie();
    void OnButtonPurchase(int no);
    // The button's operation, without the number the button passes.
    void OnButtonPurchase() { OnButtonPurchase(0); }
    bool HasPass() const;

private:
    static platform::Routine Ticking(platform::WeakRef<UIPopBuyEventPassView> self);
    WorldType worldType() const;

    platform::Coroutine _tick;
};
