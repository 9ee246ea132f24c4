#pragma once

#include "ui/UIPopupState.h"
#include "ui/events/UIPopEventRankResultModel.h"
#include "ui/events/UIPopEventRankResultView.h"

// The rank rule sends the rank and the receive action as plain values; a parameter of its own is taken too.
class UIPopEventRankResultState : public UI::UIPopupState<UIPopEventRankResultModel, UIPopEventRankResultView> {
public:
    void OnEnterModel() override;
};
