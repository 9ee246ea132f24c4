#pragma once

#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/events/UITabEventInfo.h"

namespace platform {
class Image;
}
namespace UI {
class Toggler;
}
class UITabEventInfoRankScroller;

// The ranking's brackets with their rewards, the player's own bracket highlighted and scrolled to, and the receive
// button of the event's end.
class UITabEventInfoRank : public UITabEventInfo {
public:
    platform::WeakRef<UITabEventInfoRankScroller> scroller;
    platform::WeakRef<platform::Image> bg;
    std::vector<std::string> spBgs;
    platform::WeakRef<UI::Toggler> stateToggler;

    void OnEnter(WorldType worldType) override;
    void OnExit() override;
    void OnRefresh() override;
    void OnRefreshTypeView() override;
    void OnChangeLanguage() override { OnRefresh(); }

    // The row of the player's bracket; 0 when unranked or when no bracket holds the rank.
    int FindMyRankRewardSlotIndex() const;
    void OnBtnReceiveReward();
};
