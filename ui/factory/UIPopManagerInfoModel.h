/*
 * Turns the popup's parameter into the manager data that the view reads from the model.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/factory/UIManagerData.h"
#include "ui/factory/UIPopManagerInfoParam.h"

class UIPopManagerInfoModel : public UI::UIPopupModel {
public:
    using UIPopupModel::OnEnter;
    UIPopManagerInfoParam* Param() const { return dynamic_cast<UIPopManagerInfoParam*>(BaseParam); }
    void OnEnter(platform::Type popupStateType, Tessary::UI::UIBasePopupParam* param) override {
        UIPopupModel::OnEnter(popupStateType, param);
        const UIPopManagerInfoParam* own = Param();
        /* Param() is null when BaseParam is null or of another type; the data is then made for an
           empty key. */
        data = UI::UIManagerData::New(own != nullptr ? own->managerKey : std::string());
    }

    UI::UIManagerData data;
};
