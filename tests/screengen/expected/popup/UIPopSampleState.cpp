// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================
#include "ui/popups/UIPopSampleState.h"

#include "Tessary/Event/EventMessage.h"
#include "platform/engine/Type.h"
#include "ui/popups/UIPopSampleParam.h"

namespace UI {

void UIPopSampleState::OnEnterModel() {
    Base::OnEnterModel();
    // The caller's parameter when it handed one of this screen's type, else a fresh one.
    UIPopSampleParam* param = UIPopSampleParam::FromParams(this->StateParams);
    if (param == nullptr) param = UIPopSampleParam::Create();
    this->Model()->OnEnter(::platform::Type::Of<UIPopSampleState>(), param);
}

void UIPopSampleState::OnEnter() { Base::OnEnter(); }

void UIPopSampleState::OnExit() { Base::OnExit(); }

void UIPopSampleState::OnEvent(::Tessary::EventMessage* msg) {
    Base::OnEvent(msg);
    if (msg == nullptr) return;
    // One branch per message this screen answers, e.g. if (msg->Msg == "...") { ...; return; }
}

}  // namespace UI
