/*
 * Narrows the popup's base parameter to the pachinko type, null on mismatch.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/events/UIPopPachinkoParam.h"

class UIPopPachinkoModel : public UI::UIPopupModel {
public:
    UIPopPachinkoParam* Param() const { return dynamic_cast<UIPopPachinkoParam*>(BaseParam); }
};
