#pragma once

#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/lobby/UIPopUserInfoModel.h"
#include "ui/UIPopupViewT.h"

namespace platform {
class Transform;
}
namespace UI {
class UIText;
}
class UISlotUserBadge;

// The player's profile: level, profit level, income per second and one row per badge of the badge table.
class UIPopUserInfoView : public UI::UIPopupViewT<UIPopUserInfoModel> {
public:
    // Rows stand one under the other, this far apart.
    static constexpr float ROW_STEP = 106.0f;

    platform::WeakRef<UI::UIText> txtUserLv;
    platform::WeakRef<UI::UIText> txtGoldenFacLv;
    platform::WeakRef<UI::UIText> txtPerProfit;
    platform::WeakRef<platform::Transform> badgeHolder;
    std::vector<platform::WeakRef<UISlotUserBadge>> badges;

    void OnEnter(UIPopUserInfoModel* model) override;
    void OnRefresh() override;
    // Every row back to the row pool; the state calls it before the view's object goes, so the rows survive.
    void ReturnBadges();
};
