/*
 * Keeps one pooled toast view while the state runs and passes toast and alarm messages to it.
 * OnEnter spawns the view, OnEvent reads the message's parameter and picks line or alarm, and
 * OnExit gives the view back. Messages are ignored while there is no view.
 */
#include "ui/UIToastState.h"

#include <string>
#include <utility>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "platform/engine/Transform.h"
#include "flow/ToastParam.h"
#include "ui/UIToastView.h"
#include "ui/lobby/UIManager.h"

void UIToastState::OnEnter() {
    BaseUISubState::OnEnter();
    if (!PoolManager::IsValid()) return;
    platform::Transform* root = UIManager::IsValid() ? UIManager::Instance()->UIToastRoot() : nullptr;
    view = PoolManager::Spawn<UIToastView>(UIToastView::TEMPLATE_NAME, PoolName::UI, root);
}

void UIToastState::OnExit() {
    BaseUISubState::OnExit();
    // The view is held weakly and may already be destroyed; then only the reference is reset.
    if (view && PoolManager::IsValid()) PoolManager::Despawn(PoolName::UI, view.get());
    view = nullptr;
}

void UIToastState::OnEvent(Tessary::EventMessage* msg) {
    BaseUISubState::OnEvent(msg);
    if (msg == nullptr || !view) return;
    ToastParam param;
    std::string text;
    // A ToastParam serves both messages, plain text only OnToast: an "OnAlarm" that carries plain
    // text is dropped here.
    if (!Tessary::TryCast(msg->InParams, param)) {
        // Layers below the UI (the save file) cannot build a toast's look; their plain text gets the default one.
        if (msg->Msg != EventName::UI::OnToast || !Tessary::TryCast(msg->InParams, text)) return;
        param = ToastParam::Create(std::move(text));
    }
    if (msg->Msg == EventName::UI::OnToast) {
        view->OnShow(param);
    } else if (msg->Msg == "OnAlarm") {
        view->OnAlarm(param);
    }
}
