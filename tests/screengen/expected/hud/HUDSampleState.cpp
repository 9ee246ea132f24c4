// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================
#include "ui/HUDSampleState.h"

#include "Tessary/Event/EventMessage.h"
#include "platform/engine/Type.h"
#include "ui/HUDSampleParam.h"

namespace UI {

void HUDSampleState::OnEnterModel() {
    Base::OnEnterModel();
    // The caller's parameter when it handed one of this screen's type, else a fresh one.
    HUDSampleParam* param = HUDSampleParam::FromParams(this->StateParams);
    if (param == nullptr) param = HUDSampleParam::Create();
    this->Model()->OnEnter(::platform::Type::Of<HUDSampleState>(), param);
}

void HUDSampleState::OnEnter() { Base::OnEnter(); }

void HUDSampleState::OnExit() { Base::OnExit(); }

void HUDSampleState::OnEvent(::Tessary::EventMessage* msg) {
    Base::OnEvent(msg);
    if (msg == nullptr) return;
    // One branch per message this screen answers, e.g. if (msg->Msg == "...") { ...; return; }
}

}  // namespace UI
