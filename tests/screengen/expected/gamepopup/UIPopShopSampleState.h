#pragma once
// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================

#include "ui/UIPopupState.h"
#include "ui/UIPopShopSampleModel.h"
#include "ui/UIPopShopSampleView.h"

namespace Tessary {
class EventMessage;
}

namespace UI {

// The UIPopShopSample screen: a model for each opening, its view shown from the template.
class UIPopShopSampleState : public ::UI::UIPopupState<UIPopShopSampleModel, UIPopShopSampleView> {
public:
    using Base = ::UI::UIPopupState<UIPopShopSampleModel, UIPopShopSampleView>;

    void OnEnterModel() override;
    void OnEnter() override;
    void OnExit() override;
    void OnEvent(::Tessary::EventMessage* msg) override;
};

}  // namespace UI
