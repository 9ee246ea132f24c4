#pragma once

#include "kinds/WorldType.h"
#include "ui/events/EventInfoTabType.h"
#include "Tessary/Popup/UIBasePopupParamT.h"

// What the event info popup ("OpenUIPopEventInfo") is opened with: the event world and the tab shown first.
class UIPopEventInfoParam : public Tessary::UI::UIBasePopupParamT<UIPopEventInfoParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopEventInfo";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopEventInfoParam* Create(WorldType wType, EventInfoTabType tabType);

    void Initialize() override;
    void OnExit() override;

    WorldType worldType = WorldType::Main;
    EventInfoTabType tabType = EventInfoTabType::Reward;
};
