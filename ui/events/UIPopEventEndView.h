#pragma once

#include "ui/UIPopupViewT.h"
#include "ui/events/UIPopEventEndModel.h"

// The event's open period is over: the only way on is back to the main world.
class UIPopEventEndView : public UI::UIPopupViewT<UIPopEventEndModel> {
public:
    void OnEnter(UIPopEventEndModel* model) override;
    void OnBtnConfirm() override;
    void GoToMainGame();
};
