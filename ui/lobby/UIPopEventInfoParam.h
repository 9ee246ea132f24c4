#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"
#include "kinds/WorldType.h"
#include "ui/lobby/EventInfoTabType.h"

// What the event info popup ("OpenUIPopEventInfo") is given: the event world and the tab it opens on.
class UIPopEventInfoParam : public Tessary::UI::UIBasePopupParamT<UIPopEventInfoParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopEventInfo";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopEventInfoParam* Create(WorldType wType, EventInfoTabType tab);

    void Initialize() override;
    void OnExit() override;

    WorldType wType = WorldType::Main;
    EventInfoTabType tab = EventInfoTabType::Reward;
};
