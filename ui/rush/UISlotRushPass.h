#pragma once

#include "ui/widget/UISlotLevelPass.h"

// One row of the rush pass: its reward for a best gold rush level.
class UISlotRushPass : public UISlotLevelPass {
protected:
    int ReachedLv() const override;
    UserData::LevelPass* Record() const override;
    const char* ConditionKey() const override { return "Lo_GoldRushPass_4"; }
    Contents RewardSource() const override { return Contents::GoldRushPass; }
};
