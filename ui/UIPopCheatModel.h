/*
 * Gives the cheat popup's model a typed view of its parameter.
 */
#pragma once

#include "ui/UIPopCheatParam.h"
#include "ui/UIPopupModel.h"

namespace UI {

class UIPopCheatModel : public UIPopupModel {
public:
    // Null when there is no parameter or it has another type.
    UIPopCheatParam* Param() const { return dynamic_cast<UIPopCheatParam*>(BaseParam); }
};

}  // namespace UI
