#pragma once
// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================

#include "ui/HUDState.h"
#include "ui/HUDSampleModel.h"
#include "ui/HUDSampleView.h"

namespace Tessary {
class EventMessage;
}

namespace UI {

// The HUDSample screen: a model for each opening, its view shown from the template.
class HUDSampleState : public ::UI::HUDState<HUDSampleModel, HUDSampleView> {
public:
    using Base = ::UI::HUDState<HUDSampleModel, HUDSampleView>;

    void OnEnterModel() override;
    void OnEnter() override;
    void OnExit() override;
    void OnEvent(::Tessary::EventMessage* msg) override;
};

}  // namespace UI
