#pragma once

#include <functional>
#include <utility>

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

    ManagerModel* Model() const;

    // The parts set on the template: the speech bubble, the flame and where the pet stands.
    ManagerTalkBox* talkBox() const { return talkBox_.get(); }
    void talkBox(platform::WeakRef<ManagerTalkBox> value) { talkBox_ = std::move(value); }
    FxBurning* fxBurning() const { return fxBurning_.get(); }
    void fxBurning(platform::WeakRef<FxBurning> value) { fxBurning_ = std::move(value); }
    platform::Transform* petHolder() const { return petHolder_.get(); }
    void petHolder(platform::WeakRef<platform::Transform> value) { petHolder_ = std::move(value); }

    // What the view reports to the manager that owns it, bound once by that manager (the pair stays together in
    // the pool): a tap, the strike frame of an attack animation, the end of an attack or action animation, and
    // a turn to face a target (the manager's pet turns with it).
    struct Reports {
        std::function<void()> touched;
        std::function<void(bool isCritical)> strike;
        std::function<void()> actionAnimComplete;
        std::function<void(bool isRight)> faced;
    };
    void Bind(Reports reports) { reports_ = std::move(reports); }
    bool IsBound() const { return static_cast<bool>(reports_.touched); }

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

protected:
    // Passes a tap on to the manager.
    void ReportTouched() const {
        if (reports_.touched) reports_.touched();
    }

private:
    platform::WeakRef<ManagerTalkBox> talkBox_;
    platform::WeakRef<FxBurning> fxBurning_;
    platform::WeakRef<platform::Transform> petHolder_;
    Reports reports_;
    Tessary::ReusedParam<IManagerTalkBox*, ManagerTalkType> _talkParam;  // sent on every strike
};
