#pragma once

#include "ui/UIPopupState.h"
#include "ui/events/UIPopEventResultModel.h"
#include "ui/events/UIPopEventResultView.h"

// The end-of-event receive sends the world type as a plain value; a parameter of its own is taken too. A pass
// bought meanwhile unlocks the premium rewards' looks.
class UIPopEventResultState : public UI::UIPopupState<UIPopEventResultModel, UIPopEventResultView> {
public:
    void OnEnterModel() override;
    void OnEvent(Tessary::EventMessage* msg) override;
};
