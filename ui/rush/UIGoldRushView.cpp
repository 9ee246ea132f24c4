/*
 * Forwards refreshes, frame steps and messages to the screen in curState and does nothing while
 * there is none. Transition picks that screen from the slots.
 */
#include "ui/rush/UIGoldRushView.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "platform/engine/GameObject.h"
#include "ui/lobby/UIPopupTable.h"
#include "ui/rush/UIGoldRushStateBase.h"

namespace UI {

void UIGoldRushView::OnEnter() {
    // Cleared so that Transition runs no exit on a screen left from an earlier use of this pooled
    // view.
    curState = nullptr;
    state = State::Idle;
    Transition(state);
}

void UIGoldRushView::OnExit() {
    if (UIGoldRushStateBase* current = curState.get()) current->OnExit();
    curState = nullptr;
    PoolManager::Despawn(PoolName::UI, this);
}

void UIGoldRushView::OnRefresh() {
    if (UIGoldRushStateBase* current = curState.get()) current->OnRefresh();
}

void UIGoldRushView::OnUpdate() {
    if (UIGoldRushStateBase* current = curState.get()) current->OnUpdate();
}

void UIGoldRushView::ReceivedEvent(Tessary::EventMessage* msg) {
    if (UIGoldRushStateBase* current = curState.get()) current->OnEvent(msg);
}

void UIGoldRushView::Transition(State next) {
    if (UIGoldRushStateBase* current = curState.get()) current->OnExit();
    curState = nullptr;
    state = next;
    // Panels are switched before the new screen's OnEnter, so it starts on an active object. A
    // state with no slot, as Result is meant to be, hides the panels and leaves curState null.
    for (const auto& [key, slot] : slots) {
        UIGoldRushStateBase* screen = slot.get();
        if (screen == nullptr) continue;
        screen->gameObject()->SetActive(key == next);
        if (key == next) curState = slot;
    }
    if (UIGoldRushStateBase* current = curState.get()) current->OnEnter();
}

void UIGoldRushView::OnBtnExit() {
    Tessary::EventStateManager::Send(EventName::World::OnExitRush, UIPopupTable::Find("UIGoldRushState"));
}

}  // namespace UI
