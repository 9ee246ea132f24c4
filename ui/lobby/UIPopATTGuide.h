#pragma once

#include "ui/UIPopupModel.h"
#include "ui/UIPopupState.h"
#include "ui/UIPopupViewT.h"
#include "ui/lobby/UIPopATTGuideParam.h"

// The tracking-permission guide: a page of text with the popup's own close, asking for no permission itself.
class UIPopATTGuideModel : public UI::UIPopupModel {
public:
    UIPopATTGuideParam* Param() const { return dynamic_cast<UIPopATTGuideParam*>(BaseParam); }
};

class UIPopATTGuideView : public UI::UIPopupViewT<UIPopATTGuideModel> {
public:
    void OnEnter(UIPopATTGuideModel* model) override {
        UIPopupViewT::OnEnter(model);
        OnRefresh();
    }
};

class UIPopATTGuideState : public UI::UIPopupState<UIPopATTGuideModel, UIPopATTGuideView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopATTGuideState>(UIPopATTGuideParam::FromParams(StateParams));
    }
};
