#pragma once

#include "ui/widget/UISlotLevelPass.h"

// One row of the level pass: the gems for reaching a player level.
class UISlotLvPass : public UISlotLevelPass {
protected:
    int ReachedLv() const override;
    UserData::LevelPass* Record() const override;
    const char* ConditionKey() const override { return "Lo_LevelPass_3"; }
    Contents RewardSource() const override { return Contents::LevelPass; }
};
