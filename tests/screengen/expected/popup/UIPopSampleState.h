#pragma once
// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================

#include "Tessary/Popup/UIBasePopupState.h"
#include "ui/popups/UIPopSampleModel.h"
#include "ui/popups/UIPopSampleView.h"

namespace Tessary {
class EventMessage;
}

namespace UI {

// The UIPopSample screen: a model for each opening, its view shown from the template.
class UIPopSampleState : public ::Tessary::UI::UIBasePopupState<UIPopSampleModel, UIPopSampleView> {
public:
    using Base = ::Tessary::UI::UIBasePopupState<UIPopSampleModel, UIPopSampleView>;

    void OnEnterModel() override;
    void OnEnter() override;
    void OnExit() override;
    void OnEvent(::Tessary::EventMessage* msg) override;
};

}  // namespace UI
