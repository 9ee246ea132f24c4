#pragma once

#include "ui/UIPopupState.h"
#include "ui/progression/UIPopWorldMapModel.h"
#include "ui/progression/UIPopWorldMapView.h"

// The earlier world map's popup; no open message maps to it.
class UIPopWorldMapState : public UI::UIPopupState<UIPopWorldMapModel, UIPopWorldMapView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopWorldMapParam* param = UIPopWorldMapParam::FromParams(StateParams);
        Model()->OnEnter<UIPopWorldMapState>(param != nullptr ? param : UIPopWorldMapParam::Create());
    }
};
