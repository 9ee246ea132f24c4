/*
 * Gives the play popup's typed parameter and adds arrived nuts to the running count, which is kept
 * in that parameter.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/lobby/UIPopMiniGamePlayParam.h"

class UIPopMiniGamePlayModel : public UI::UIPopupModel {
public:
    UIPopMiniGamePlayParam* Param() const { return dynamic_cast<UIPopMiniGamePlayParam*>(BaseParam); }

    // Nuts that have reached the counter.
    void OnAddGoldNut(int n) {
        if (UIPopMiniGamePlayParam* param = Param()) param->curGetNut += n;
    }
};
