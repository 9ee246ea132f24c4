#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/progression/UIPopAskNextWorldModel.h"

class UISlotWorldReward;
namespace UI {
class ActiveToggler;
}

// The next-world question: what leaving the world yields (the mini-game's golden nuts and the next world's entry
// rewards) and, once the world is cleared, the move through the mini-game.
class UIPopAskNextWorldView : public UI::UIPopupViewT<UIPopAskNextWorldModel> {
public:
    platform::WeakRef<UISlotWorldReward> rewardMiniGame;
    platform::WeakRef<UISlotWorldReward> rewardWorldEnter_1;
    platform::WeakRef<UISlotWorldReward> rewardWorldEnter_2;
    // On: the move button's usable look; off: its greyed one.
    platform::WeakRef<UI::ActiveToggler> toggler;
    bool isEnteringNextworld = false;

    void OnEnter(UIPopAskNextWorldModel* model) override;
    void OnRefresh() override;
    void OnClickBtnNextWorld();

    // Cleared, with a world to move on to.
    bool CanMove() const;
};
