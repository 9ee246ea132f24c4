/*
 * Narrows the language popup's parameter to its own type, or null when it does not match.
 */
#pragma once

#include "ui/lobby/UIPopSelectLanguageParam.h"
#include "ui/UIPopupModel.h"

class UIPopSelectLanguageModel : public UI::UIPopupModel {
public:
    UIPopSelectLanguageParam* Param() const { return dynamic_cast<UIPopSelectLanguageParam*>(BaseParam); }
};
