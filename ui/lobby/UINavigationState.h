#pragma once

#include <memory>

#include "Tessary/FSM/StateClass.h"
#include "Tessary/State/BaseUISubState.h"
#include "platform/engine/WeakRef.h"
#include "ui/lobby/UINavigationModel.h"

class UINavigationView;

// The bottom navigation's sub-state beside the lobby and the event world's screens: which tab screen is current.
// A change swaps the tab sub-states, closes the popups and slides the camera to the new screen; further changes
// wait until the slide's time is over.
class UINavigationState : public Tessary::BaseUISubState {
public:
    static constexpr int CENTER_INDEX = 2;
    // The event button of index 4 opens a popup; nothing may switch to that index.
    static constexpr int POPUP_INDEX = 4;

    // A WorldType parameter builds the model; without one, the main world's.
    void SetParams(Tessary::IEventParamPtr stateParams) override;
    void OnEnter() override;
    void OnExit() override;
    void OnEvent(Tessary::EventMessage* msg) override;

    void OnMenuTabs(int index, bool isAnim, Tessary::IEventParamPtr param);
    void SetLobbySubState(const Tessary::StateClass& type, bool isAnim, Tessary::IEventParamPtr param);
    void TabTransitionWithCameraMove(Tessary::BaseUISubState* current, Tessary::BaseUISubState* prev, bool isAnim);
    // The camera back onto the current tab's screen (after the resolution changed).
    void TabRefresh();
    void Transition(Tessary::BaseUISubState* state, bool isAnim);
    void OnStateMove(Tessary::BaseUISubState* current, Tessary::BaseUISubState* prev, bool isAnim);

    const UINavigationModel* Model() const { return model_.get(); }
    UINavigationView* View() const { return view_.get(); }
    Tessary::BaseUISubState* curState = nullptr;
    Tessary::BaseUISubState* prevState = nullptr;
    bool IsTabChanging() const;

private:
    void MoveCamera(Tessary::BaseUISubState* target, bool sendComplete);

    std::unique_ptr<UINavigationModel> model_;
    platform::WeakRef<UINavigationView> view_;
    bool _isTabChaing = false;
    // Game time at which the running change stops holding further changes back.
    float changeEndTime_ = 0.0f;
};
