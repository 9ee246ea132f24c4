#pragma once

#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/events/UITabEventInfo.h"

namespace platform {
class Image;
class RecyclingScrollCell;
class RecyclingScrollList;
class RectTransform;
}  // namespace platform
namespace UI {
class Toggler;
class UIText;
}  // namespace UI
class UIEnhancedTabEventInfoRewardScroller;

// The pass levels as a recycled list with the gauge behind them up to the level reached, the premium pass and
// missed-marble badges, and the receive button of the event's end.
class UITabEventInfoReward : public UITabEventInfo {
public:
    static constexpr float GAGE_WIDTH = 2160.0f;
    static constexpr float FOCUS_SEC = 1.0f;

    std::vector<std::string> bgLeftSprites;
    std::vector<std::string> bgRightSprites;
    platform::WeakRef<platform::Image> bgLeft;
    platform::WeakRef<platform::Image> bgRight;
    platform::WeakRef<platform::RectTransform> rectGage;
    platform::WeakRef<UIEnhancedTabEventInfoRewardScroller> scroller;
    platform::WeakRef<UI::UIText> txtMarbie;
    platform::WeakRef<UI::Toggler> maribeTag;
    platform::WeakRef<UI::Toggler> passTag;
    platform::WeakRef<UI::Toggler> stateToggler;

    void OnEnter(WorldType worldType) override;
    void OnExit() override;
    void OnRefresh() override;
    void OnRefreshTypeView() override;
    void OnChangeLanguage() override { OnRefresh(); }

    void Focus(int targetIdx);
    void FillGage(int lv);
    void OnRefreshState();
    bool HasPass() const;
    void OnBtnEventPass();
    void OnBtnReceiveReward();

    // The list's notice of a newly made cell: the gauge goes into the list's content, behind the rows.
    void CellViewInstantiated(platform::RecyclingScrollList& list, platform::RecyclingScrollCell& cell);

protected:
    void OnDestroy() override;

private:
    platform::RecyclingScrollList* List() const;
};
