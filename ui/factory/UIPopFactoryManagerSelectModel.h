/*
 * Gives the manager placement popup typed access to its parameter, null on a mismatch.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/factory/UIPopFactoryManagerSelectParam.h"

class UIPopFactoryManagerSelectModel : public UI::UIPopupModel {
public:
    UIPopFactoryManagerSelectParam* Param() const { return dynamic_cast<UIPopFactoryManagerSelectParam*>(BaseParam); }
};
