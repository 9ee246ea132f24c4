#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/progression/UIPopNewWorldRewardModel.h"

class UISlotWorldReward;

// One entry reward of a newly reached world. Closing it, by its close control or the back key, sends the reward
// flying to its counter.
class UIPopNewWorldRewardView : public UI::UIPopupViewT<UIPopNewWorldRewardModel> {
public:
    platform::WeakRef<UISlotWorldReward> slotReward;

    void OnEnter(UIPopNewWorldRewardModel* model) override;
    using UIPopupViewT::OnClose;
    void OnClose() override;
};
