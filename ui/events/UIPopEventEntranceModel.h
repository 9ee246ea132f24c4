#pragma once

#include "kinds/WorldType.h"
#include "ui/UIPopupModel.h"
#include "ui/events/UIPopEventEntranceParam.h"

class UIPopEventEntranceModel : public UI::UIPopupModel {
public:
    UIPopEventEntranceParam* Param() const { return dynamic_cast<UIPopEventEntranceParam*>(BaseParam); }

    // The world type of the current event world, taken when the popup opens.
    WorldType curEventType = WorldType::Main;
};
