/*
 * Keeps which tab the event info popup is on, next to typed access to its parameter.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/events/EventInfoTabType.h"
#include "ui/events/UIPopEventInfoParam.h"

class UITabEventInfo;

class UIPopEventInfoModel : public UI::UIPopupModel {
public:
    UIPopEventInfoParam* Param() const { return dynamic_cast<UIPopEventInfoParam*>(BaseParam); }

    // Can name a tab that is not open: the view sets it before it looks the tab up.
    EventInfoTabType tabState = EventInfoTabType::Reward;
    // The open tab; none until the first switch.
    UITabEventInfo* curTab = nullptr;
};
