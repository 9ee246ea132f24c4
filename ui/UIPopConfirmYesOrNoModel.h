/*
 * Gives the yes/no popup's model a typed view of its parameter.
 */
#pragma once

#include "ui/UIPopConfirmYesOrNoParam.h"
#include "ui/UIPopupModel.h"

namespace UI {

class UIPopConfirmYesOrNoModel : public UIPopupModel {
public:
    // Null when the parameter is absent or of another type.
    UIPopConfirmYesOrNoParam* Param() const { return dynamic_cast<UIPopConfirmYesOrNoParam*>(BaseParam); }
};

}  // namespace UI
