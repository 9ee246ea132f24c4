/*
 * Gives the result view its data: the run's param and the goal that its nuts are counted against.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/lobby/UIPopMiniGameResultParam.h"

class UIPopMiniGameResultModel : public UI::UIPopupModel {
public:
    UIPopMiniGameResultParam* Param() const { return dynamic_cast<UIPopMiniGameResultParam*>(BaseParam); }

    using UIPopupModel::OnEnter;
    // Without the using line above, this override would hide the base's other OnEnter overloads,
    // among them the template one that the state calls.
    void OnEnter(platform::Type popupStateType, Tessary::UI::UIBasePopupParam* param) override;

    int MissingNutCount() const;

    int maxGoldNut = 0;  // the world's golden-nut goal
};
