/*
 * Gives the next-world popup its model, whose param is read back from BaseParam in its own type.
 */
#pragma once

#include "ui/progression/UIPopAskNextWorldParam.h"
#include "ui/UIPopupModel.h"

class UIPopAskNextWorldModel : public UI::UIPopupModel {
public:
    /* Null when BaseParam is null or of another type, so callers check it. */
    UIPopAskNextWorldParam* Param() const { return dynamic_cast<UIPopAskNextWorldParam*>(BaseParam); }
};
