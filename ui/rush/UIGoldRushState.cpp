/*
 * Ties the gold rush screen to its game side. Entry spawns the view, hides the lobby tabs and adds
 * GoldRushSubState with the world key; exit takes these down again and resets the shared battle
 * flag, top bar and back key. In between, OnEvent turns three messages into view transitions and
 * hands a fixed list of others to the current screen. A message the screens should react to has to
 * be in that list.
 */
#include "ui/rush/UIGoldRushState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "events/GoldRushSubState.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "flow/RuntimeDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UIRootLobby.h"
#include "ui/tabs/UITabView.h"
#include "ui/widget/FadedScreen.h"
#include "ui/rush/UIGoldRushView.h"

namespace UI {

void UIGoldRushState::SetParams(Tessary::IEventParamPtr stateParams) {
    BaseUISubState::SetParams(std::move(stateParams));
    // Clearing first keeps an earlier key from surviving when the new parameters hold none.
    worldKey.clear();
    (void)Tessary::TryCast(StateParams, worldKey);
}

void UIGoldRushState::OnEnter() {
    BaseUISubState::OnEnter();
    platform::Transform* holder = UIManager::IsValid() ? UIManager::Instance()->GetRushTransform() : nullptr;
    view = PoolManager::Spawn<UIGoldRushView>(UIGoldRushView::TEMPLATE, PoolName::UI, holder);
    ShowLobbyScreens(false);
    if (UIGoldRushView* v = view.get()) {
        v->OnEnter();
    } else {
        LogEx::E(Log::UI, "No {0} to show the gold rush with", UIGoldRushView::TEMPLATE);
    }
    // Added after the view has entered, so the idle screen is set up before the game side is. A
    // failed spawn is logged but does not stop this step.
    if (Tessary::GameStateManager* game = Tessary::GameStateManager::Instance()) {
        (void)game->AddSubState<SubState::GoldRushSubState>(
            Tessary::EventParam<>::Share(Tessary::EventParam<>::Create(worldKey)));
    }
}

void UIGoldRushState::OnExit() {
    // The view's OnExit runs the current screen's exit and returns the view to the pool. The
    // reference is dropped right after, so later updates and messages do not drive a pooled view.
    if (UIGoldRushView* v = view.get()) v->OnExit();
    view = nullptr;
    ShowLobbyScreens(true);
    if (Tessary::GameStateManager* game = Tessary::GameStateManager::Instance()) {
        game->RemoveSubState<SubState::GoldRushSubState>();
    }
    // The screen may be left in the middle of a countdown or a battle, which hid the top bar and locked the back
    // key; neither may outlive the mode, nor may a battle the managers would go on hitting.
    if (RuntimeDataManager::HasInstance()) RuntimeDataManager::In()->startGoldRush = false;
    Tessary::UIStateManager::Send(EventName::UI::OnToggleTopBar, true);
    Tessary::UIStateManager::Send(EventName::LockBackKey, false);
    BaseUISubState::OnExit();
}

void UIGoldRushState::ShowLobbyScreens(bool isOn) {
    const UIRootLobby* lobby = UIManager::IsValid() ? UIManager::Instance()->GetRootLobby() : nullptr;
    // On leaving through a scene change the lobby may already be gone, and then there is nothing
    // to fade back in.
    if (lobby == nullptr) return;
    for (const auto& tab : lobby->tabViews) {
        UITabView* screen = tab.get();
        if (screen == nullptr) continue;
        FadedScreen::Show(*screen->gameObject(), isOn);
    }
}

void UIGoldRushState::OnUpdate() {
    BaseUISubState::OnUpdate();
    if (UIGoldRushView* v = view.get()) v->OnUpdate();
}

void UIGoldRushState::OnEvent(Tessary::EventMessage* msg) {
    UIGoldRushView* v = view.get();
    if (msg != nullptr && v != nullptr) {
        const std::string& name = msg->Msg;
        if (name == EventName::Rush::OnStartGoldRushTimer) {
            // These three transitions do not check which screen is showing; the view runs that
            // screen's exit first, so OnRefreshGoldRush leads back to idle from a countdown as
            // well as from a battle.
            v->Transition(UIGoldRushView::State::Timer);
        } else if (name == EventName::Rush::OnStartGoldRush) {
            v->Transition(UIGoldRushView::State::Start);
        } else if (name == EventName::Rush::OnRefreshGoldRush) {
            v->Transition(UIGoldRushView::State::Idle);
        } else if (name == EventName::UI::OnClickChangeLanguage) {
            // Redraws in the new language. Of the three screens only the idle one overrides
            // OnRefresh; the others keep their texts until they next set them.
            v->OnRefresh();
        } else if (name == EventName::Rush::DestoryRushJunk || name == EventName::Rush::ReachMaxJunkLevel ||
                   name == EventName::UI::ReceivePassReward || name == EventName::Rush::OnRefreshRushJunkHp ||
                   name == EventName::Rush::OnRefreshJunkCount || name == EventName::UI::OnRefreshQuickButtons ||
                   name == EventName::World::OnArrivedSeqObject) {
            v->ReceivedEvent(msg);
        }
    }
    // The base class gets the message in every case: handled above or not, null, or with no view
    // present.
    BaseUISubState::OnEvent(msg);
}

}  // namespace UI
