// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================
#include "ui/UIPopShopSampleState.h"

#include "Tessary/Event/EventMessage.h"
#include "platform/engine/Type.h"
#include "ui/UIPopShopSampleParam.h"

namespace UI {

void UIPopShopSampleState::OnEnterModel() {
    Base::OnEnterModel();
    // The caller's parameter when it handed one of this screen's type, else a fresh one.
    UIPopShopSampleParam* param = UIPopShopSampleParam::FromParams(this->StateParams);
    if (param == nullptr) param = UIPopShopSampleParam::Create();
    this->Model()->OnEnter<UIPopShopSampleState>(param);
}

void UIPopShopSampleState::OnEnter() { Base::OnEnter(); }

void UIPopShopSampleState::OnExit() { Base::OnExit(); }

void UIPopShopSampleState::OnEvent(::Tessary::EventMessage* msg) {
    Base::OnEvent(msg);
    if (msg == nullptr) return;
    // One branch per message this screen answers, e.g. if (msg->Msg == "...") { ...; return; }
}

}  // namespace UI
