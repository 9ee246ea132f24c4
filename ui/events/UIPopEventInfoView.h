#pragma once

#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/events/EventInfoTabType.h"
#include "ui/events/UIPopEventInfoModel.h"

namespace UI {
class Toggler;
}
class UIEventInfoTabView;
class UIEventTopBar;
class UITabEventInfo;

// The pass screen of an event: its header and the Reward and Rank tabs, each built when it is opened.
class UIPopEventInfoView : public UI::UIPopupViewT<UIPopEventInfoModel> {
public:
    // The tab buttons' chosen looks: one child toggler per tab, by EventInfoTabType.
    platform::WeakRef<UI::Toggler> toggler;
    std::vector<platform::WeakRef<UITabEventInfo>> tabs;
    platform::WeakRef<UIEventTopBar> topBar;
    platform::WeakRef<UIEventInfoTabView> tabView;

    void OnEnter(UIPopEventInfoModel* model) override;
    void OnExit() override;
    void OnRefresh() override;
    void OnRefreshLeftTime();
    void OnChangeLanguage();
    // Opens the tab; without force, the open tab is left alone.
    void Transition(EventInfoTabType state, bool force);
    void OnTapBtnClick(int idx) { Transition(static_cast<EventInfoTabType>(idx), false); }

    WorldType worldType() const;
};
