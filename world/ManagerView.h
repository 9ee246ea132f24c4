#pragma once

#include <functional>

#include "Tessary/Event/ReusedParam.h"
#include "platform/engine/WeakRef.h"
#include "rules/ManagerTalkType.h"
#include "world/ManagerState.h"
#include "world/UnitSpineView.h"

class FxBurning;
class IManagerTalkBox;
class ManagerModel;
class ManagerTalkBox;

// A manager on screen: its animations per state, its facing, its speech bubble and its flame.
class ManagerView : public UnitSpineView {
public:
    static constexpr const char* EVENT_ATTACK = "action_attack_01";
    static constexpr const char* EVENT_CRITICAL = "action_critical_01";

    platform::WeakRef<ManagerTalkBox> talkBox;  // set on the template
    platform::WeakRef<FxBurning> fxBurning;     // set on the template
    platform::WeakRef<platform::Transform> petHolder;

    ManagerModel* Model() const;

    // What the view reports to the manager that owns it, set once by that manager (the pair stays together in
    // the pool): a tap, the strike frame of an attack animation, the end of an attack or action animation, and
    // a turn to face a target (the manager's pet turns with it).
    std::function<void()> onTouched;
    std::function<void(bool isCritical)> onStrike;
    std::function<void()> onActionAnimComplete;
    std::function<void(bool isRight)> onFaced;

    void OnEnter(UnitModel* model) override;
    void OnExit() override;
    void Process() override { ZSort(); }
    void OnClick(const platform::Vector3& hitPoint) override;
    // The strike frames go straight to the manager's handlers of the same names.
    void OnSpineEvent(const std::string& eventName) override;

    void OnEnterState(ManagerState state);
    // Faces the target (flipped when it lies to the right), and reports the turn.
    void LookTarget(platform::Transform* target);
    void ToggleBurning(bool isOn);
    void OnFactoryLvUp() {}

private:
    Tessary::ReusedParam<IManagerTalkBox*, ManagerTalkType> _talkParam;  // sent on every strike
};
