#pragma once

#include <any>
#include <string>

#include "platform/engine/WeakRef.h"
#include "platform/ui/RecyclingScrollCell.h"

namespace Tessary::Table {
class TableEventPassData;
}
namespace UI {
class UIText;
}
class UISlotEventReward;

// One level of the event pass in the reward track's recycling list: its number, and its normal and premium
// rewards marked done once the level is reached. Tapping a premium reward without the pass offers the pass.
class UISlotEventPass : public platform::RecyclingScrollCell {
public:
    platform::WeakRef<UI::UIText> txtNo;
    platform::WeakRef<UISlotEventReward> normal;
    platform::WeakRef<UISlotEventReward> premium;

    // The model must be a reward-track row model (std::invalid_argument otherwise).
    void OnEnterCellView(const std::any& model) override;
    void OnRefreshCellView() override;
    void OnBtnPremiumRewardSlot();

    const std::string& passKey() const { return _passkey; }

private:
    std::string _passkey;
    const Tessary::Table::TableEventPassData* _tblPass = nullptr;
};
