#pragma once

#include "Tessary/Event/ReusedParam.h"
#include "platform/engine/WeakRef.h"
#include "rules/ManagerTalkType.h"
#include "world/Manager.h"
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

    Manager* manager() const;
    ManagerModel* Model() const;

    void OnEnter(Unit* unit, UnitModel* model) override;
    void OnExit() override;
    void Process() override { ZSort(); }
    void OnClick(const platform::Vector3& hitPoint) override;
    // The strike frames go straight to the manager's handlers of the same names.
    void OnSpineEvent(const std::string& eventName) override;

    void OnEnterState(Manager::State state);
    // Faces the target (flipped when it lies to the right), and the pet with it.
    void LookTarget(platform::Transform* target);
    void ToggleBurning(bool isOn);
    void OnFactoryLvUp() {}

private:
    Tessary::ReusedParam<IManagerTalkBox*, ManagerTalkType> _talkParam;  // sent on every strike
};
