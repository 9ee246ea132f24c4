#pragma once

#include "ui/UIPopupState.h"
#include "ui/lobby/UIPopPackageModel.h"
#include "ui/lobby/UIPopPackageView.h"

// The package offer. A discount that ends while it is open redraws it at its own price.
class UIPopPackageState : public UI::UIPopupState<UIPopPackageModel, UIPopPackageView> {
public:
    void OnEnterModel() override;
    void OnEvent(Tessary::EventMessage* msg) override;
};
