#pragma once

#include "ui/UIPopupState.h"
#include "ui/progression/UIPopWorldMapRenewalModel.h"
#include "ui/progression/UIPopWorldMapRenewalView.h"

// The world map popup: the back key does nothing while it stands, and it moves the man as its chapters ask.
class UIPopWorldMapRenewalState : public UI::UIPopupState<UIPopWorldMapRenewalModel, UIPopWorldMapRenewalView> {
public:
    void OnEnter() override;
    void OnExit() override;
    void OnEnterModel() override;
    void OnEvent(Tessary::EventMessage* msg) override;
};
