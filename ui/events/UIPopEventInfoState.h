#pragma once

#include "ui/UIPopupState.h"
#include "ui/events/UIPopEventInfoModel.h"
#include "ui/events/UIPopEventInfoView.h"

// Opens on the tab its parameter names; redraws on a new language and with the event clock.
class UIPopEventInfoState : public UI::UIPopupState<UIPopEventInfoModel, UIPopEventInfoView> {
public:
    void OnEnterModel() override;
    void OnEvent(Tessary::EventMessage* msg) override;
};
