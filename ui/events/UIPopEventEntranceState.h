#pragma once

#include "ui/UIPopupState.h"
#include "ui/events/UIPopEventEntranceModel.h"
#include "ui/events/UIPopEventEntranceView.h"

// Redraws on a new language and with the event clock.
class UIPopEventEntranceState : public UI::UIPopupState<UIPopEventEntranceModel, UIPopEventEntranceView> {
public:
    void OnEnterModel() override;
    void OnEvent(Tessary::EventMessage* msg) override;
};
