#pragma once

#include "ui/UIPopupModel.h"
#include "ui/progression/UIPopOpenNewContentsParam.h"

class UIPopOpenNewContentsModel : public UI::UIPopupModel {
public:
    UIPopOpenNewContentsParam* Param() const { return dynamic_cast<UIPopOpenNewContentsParam*>(BaseParam); }
};
