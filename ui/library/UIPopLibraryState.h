#pragma once

#include "ui/UIPopupState.h"
#include "ui/library/UIPopLibraryModel.h"
#include "ui/library/UIPopLibraryView.h"

// The library: opens on its parameter's tab and redraws when assets or the language change.
class UIPopLibraryState : public UI::UIPopupState<UIPopLibraryModel, UIPopLibraryView> {
public:
    void OnEnterModel() override;
    void OnEnter() override;
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnExit() override;
};
