/*
 * Holds one reward and the two widgets that show it. OnEnter and OnRefresh are virtual so that a
 * derived slot can draw the same stored reward differently, while SetText stays shared.
 */
#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "rules/RewardInfo.h"
#include "ui/widget/UIRectComponent.h"

namespace platform {
class Image;
}

namespace UI {

class UIText;

// One reward of a package: its icon and amount.
class UISlotShopReward : public UIRectComponent {
public:
    UISlotShopReward() : UIRectComponent(false) {}

    virtual void OnEnter(const RewardInfo& rInfo);
    virtual void OnRefresh();
    void SetText(const std::string& text);

    const RewardInfo& rInfo() const { return _rInfo; }

    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<UIText> txtAmount;

protected:
    RewardInfo _rInfo;
};

}  // namespace UI
