#pragma once

#include "platform/engine/Vector3.h"
#include "ui/UIPopupModel.h"
#include "rules/UIPopOfflineRewardParam.h"

class UIPopOfflineRewardModel : public UI::UIPopupModel {
public:
    UIPopOfflineRewardParam* Param() const { return dynamic_cast<UIPopOfflineRewardParam*>(BaseParam); }

    // Where the paid reward's fly-in starts, set when the view opens.
    platform::Vector3 rewardStartPos;
};
