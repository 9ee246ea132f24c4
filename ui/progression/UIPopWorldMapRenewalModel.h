#pragma once

#include <string>

#include "ui/UIPopupModel.h"
#include "ui/progression/UIPopWorldMapRenewalParam.h"

class UIPopWorldMapRenewalModel : public UI::UIPopupModel {
public:
    UIPopWorldMapRenewalParam* Param() const { return dynamic_cast<UIPopWorldMapRenewalParam*>(BaseParam); }
    // The chapter of the world shown; empty without a row.
    std::string chapterKey() const;
};
