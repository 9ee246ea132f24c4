/*
 * Switches the tab screens below the bottom navigation. Messages enter through OnEvent; a tab
 * request passes the checks in OnMenuTabs, then SetLobbySubState brings up the new sub-state,
 * removes the old one, starts the camera and updates the buttons. When the move completes, a
 * message comes back through OnEvent and tells the view. The model must exist before the first
 * request, which is why both SetParams and OnEnter can build it.
 */
#include "ui/lobby/UINavigationState.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/CameraConfig.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "ui/lobby/UIBottomTab.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UINavigationView.h"
#include "world/CameraManager.h"

namespace {

// The length of the hold on further tab changes, in seconds, with a fallback for when no camera
// configuration is there.
float TabTransitionTime() {
    const CameraConfig* config = CameraConfig::Instance();
    return config != nullptr ? config->tabTransitionTime : 0.2f;
}

void SendTransitionComplete() { Tessary::UIStateManager::Send(EventName::UI::TabTransitionComplete); }

}  // namespace

void UINavigationState::SetParams(Tessary::IEventParamPtr stateParams) {
    BaseUISubState::SetParams(stateParams);
    WorldType worldType = WorldType::Main;
    (void)Tessary::TryCast(StateParams, worldType);
    model_ = std::make_unique<UINavigationModel>(worldType);
}

// The order matters: the hold and the current state are cleared and the view is bound before the
// first tab is requested. A hold left from an earlier visit could drop that request, and without
// the view no button would be marked.
void UINavigationState::OnEnter() {
    BaseUISubState::OnEnter();
    if (!model_) model_ = std::make_unique<UINavigationModel>(WorldType::Main);
    _isTabChaing = false;
    curState = nullptr;
    prevState = nullptr;
    view_ = platform::WeakRef<UINavigationView>(UIManager::IsValid() ? UIManager::Instance()->UINavigationView()
                                                                     : nullptr);
    if (UINavigationView* view = view_.get()) view->OnEnter(*model_);
    // This state already takes the UI bus, so it opens the factory tab itself; with no tab before it there is no
    // camera move, and so no arrival but this one.
    Tessary::UIStateManager::Send(EventName::UI::OnChangeMenuTab, CENTER_INDEX);
    // Sent after the tab is open, so the view's current index is already the centre when it tells
    // its buttons that the transition is over.
    SendTransitionComplete();
}

void UINavigationState::OnExit() {
    if (Owner != nullptr) {
        if (curState != nullptr) Owner->RemoveSubState(platform::Type::OfObject(*curState));
        if (prevState != nullptr) Owner->RemoveSubState(platform::Type::OfObject(*prevState));
    }
    curState = nullptr;
    prevState = nullptr;
    if (UINavigationView* view = view_.get()) view->OnExit();
    view_.reset();
    BaseUISubState::OnExit();
}

// The flag stays set after a change; it is the time that ends the hold. A change at 10.0 s with a
// transition time of 0.2 s holds others back until about 10.2 s.
bool UINavigationState::IsTabChanging() const {
    return _isTabChaing && platform::Time::time() < changeEndTime_;
}

// A request whose parameters do not cast to the expected types is ignored. The view may be gone,
// so each call to it is guarded.
void UINavigationState::OnEvent(Tessary::EventMessage* msg) {
    BaseUISubState::OnEvent(msg);
    if (msg == nullptr) return;
    using UIName = EventName::UI;
    const std::string& name = msg->Msg;
    UINavigationView* view = view_.get();
    int index = 0;
    int value = 0;
    UnlockType unlock = UnlockType::None;
    if (name == UIName::OnChangeMenuTab) {
        if (Tessary::TryCast(msg->InParams, index)) OnMenuTabs(index, true, nullptr);
    } else if (name == UIName::OnChangeMenuTabWithIndex) {
        // The first number is the tab; the second is wrapped again as the parameter of that tab's
        // sub-state. A pair of 1 and 7 opens tab 1 and hands it 7.
        if (Tessary::TryCast(msg->InParams, index, value))
            OnMenuTabs(index, true, Tessary::EventParam<>::Share(Tessary::EventParam<>::Create(value)));
    } else if (name == UIName::TabTransitionComplete) {
        if (view != nullptr) view->TabTransitionComplete();
    } else if (name == UIName::OnRefreshAllTabNoti) {
        if (view != nullptr) view->RefreshAllTabNoti();
    } else if (name == EventName::Event::REFRESH_EVENT_LEFT_TIME) {
        if (view != nullptr) view->RefreshTime();
    } else if (name == UIName::UnlockContents) {
        if (view != nullptr && Tessary::TryCast(msg->InParams, unlock)) view->UnlockContents(unlock);
    } else if (name == EventName::OnResolutionChanged) {
        // The screens may lie elsewhere after a resolution change, so the camera is moved to the
        // current one again.
        TabRefresh();
    } else if (name == EventName::World::OnMoveRush) {
        if (view != nullptr) view->OffMenuTab();
    } else if (name == EventName::World::OnExitRush) {
        if (view != nullptr) view->OnMenuTab();
    }
}

// All refusals come before the hold is set and the popups are cleared, so a refused request has no
// effect beyond a log line at most.
void UINavigationState::OnMenuTabs(int index, bool isAnim, Tessary::IEventParamPtr param) {
    // Index 4 is within the model's range and has a class there, so the range check below would
    // let it through.
    if (index == POPUP_INDEX) {
        LogEx::W(Log::UI, "The event tab opens a popup now; whoever asks for tab 4 should stop asking");
        return;
    }
    if (!model_ || index < 0 || index >= UINavigationModel::TAB_COUNT) {
        LogEx::W(Log::UI, "No tab {0} to change to", index);
        return;
    }
    // A request during the hold is dropped, not queued; the caller has to ask again.
    if (IsTabChanging()) return;
    _isTabChaing = true;
    changeEndTime_ = platform::Time::time() + TabTransitionTime();
    Tessary::UIStateManager::Send(EventName::ClearPopup);
    SetLobbySubState(model_->GetState(index), isAnim, std::move(param));
}

// Makes the given class the current tab, either by re-entering a sub-state the owner already runs
// or by adding a new one. When called from OnMenuTabs, the popups have been cleared and the hold
// has begun even if the tab turns out to be current already.
void UINavigationState::SetLobbySubState(const Tessary::StateClass& type, bool isAnim,
                                         Tessary::IEventParamPtr param) {
    // For the tab already current nothing is re-entered, and the parameter is not passed on.
    if (curState != nullptr && platform::Type::OfObject(*curState) == type.type()) return;
    if (Owner == nullptr) return;
    // Only a running sub-state of exactly the wanted class is taken over; any other answer leads
    // to adding a new one.
    if (Tessary::BaseUISubState* running = Owner->GetSubState(type.type());
        running != nullptr && platform::Type::OfObject(*running) == type.type()) {
        prevState = curState;
        curState = running;
        if (prevState != nullptr) TabTransitionWithCameraMove(curState, prevState, isAnim);
        curState->OnActive();
        // The parameter goes in before OnEnter, so entering can use it. Without one, the sub-state
        // keeps those it has.
        if (param) curState->SetParams(param);
        curState->OnEnter();
        curState->OnReset();
    } else {
        Tessary::BaseUISubState* added = Owner->AddSubStateImmediately(type, std::move(param));
        // When nothing could be added, the current and previous tabs stay as they were.
        if (added == nullptr) return;
        prevState = curState;
        curState = added;
        // The first tab after entering has no predecessor, so this step, and with it the
        // completion message, is skipped; OnEnter sends that message itself.
        if (prevState != nullptr) TabTransitionWithCameraMove(curState, prevState, isAnim);
        curState->OnActive();
    }
    // Without animation the buttons are not told, and the view keeps its old index.
    if (isAnim && model_)
        if (UINavigationView* view = view_.get()) view->OnRefreshTab(model_->FindTypeIndex(curState));
}

// Removes the previous sub-state before the camera starts. The completion message goes out on both
// paths: at once without animation, otherwise through MoveCamera.
void UINavigationState::TabTransitionWithCameraMove(Tessary::BaseUISubState* current, Tessary::BaseUISubState* prev,
                                                    bool isAnim) {
    if (current == nullptr) return;
    if (prev != nullptr && Owner != nullptr) Owner->RemoveSubState(platform::Type::OfObject(*prev));
    if (!isAnim) {
        SendTransitionComplete();
        return;
    }
    MoveCamera(current, true);
}

// With sendComplete the camera manager gets the completion message as its callback; without it, an
// empty function, so TabRefresh moves the camera without reporting a tab change.
void UINavigationState::MoveCamera(Tessary::BaseUISubState* target, bool sendComplete) {
    CameraManager* cameras = CameraManager::In();
    platform::Transform* place = target != nullptr ? target->OwnerView() : nullptr;
    if (cameras == nullptr || place == nullptr) {
        // Nothing to slide: the screen is there at once.
        if (sendComplete) SendTransitionComplete();
        return;
    }
    cameras->TabTransition(place->position(), sendComplete ? std::function<void()>(&SendTransitionComplete)
                                                           : std::function<void()>());
}

void UINavigationState::TabRefresh() { MoveCamera(curState, false); }

void UINavigationState::Transition(Tessary::BaseUISubState* state, bool isAnim) {
    OnStateMove(state, curState, isAnim);
}

// Takes a sub-state the caller already has, and neither checks the hold, clears popups nor updates
// the buttons.
void UINavigationState::OnStateMove(Tessary::BaseUISubState* current, Tessary::BaseUISubState* prev, bool isAnim) {
    prevState = prev;
    curState = current;
    TabTransitionWithCameraMove(current, prev, isAnim);
}
