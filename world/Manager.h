#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/WeakRef.h"
#include "world/ManagerState.h"
#include "world/Unit.h"

class Burner;
class IStrikeFloor;
class ManagerActionBase;
class ManagerModel;
class ManagerView;

// A manager placed on a factory slot. It idles, and once per action term acts in the way of its factory's kind:
// in the dismantle factory it strikes the junk, on the strike frame of its attack animation.
class Manager : public Unit {
public:
    using State = ManagerState;

    static constexpr const char* TEMPLATE_PET = "Pet";

    Manager();
    ~Manager() override;

    ManagerModel* Model() const;
    ManagerView* View() const;
    ManagerModel* GetModel() const { return Model(); }
    // What the manager does once per cycle; none for a row of an unsupported factory kind.
    ManagerActionBase* actionBase() const { return actionBase_.get(); }
    // The manager's burner, set on the template.
    Burner* burner() const { return burner_.get(); }
    void burner(platform::WeakRef<Burner> value) { burner_ = std::move(value); }
    // The floor whose target the manager's strikes land on, set by the factory or rush building that places it
    // before it enters; none off a floor that is struck on.
    void strikeFloor(IStrikeFloor* floor);

    void OnEnter(std::unique_ptr<UnitModel> model) override;
    void OnExit() override;
    // Runs the model's action cycle and acts on what it reports, then the view and the action object.
    void Process() override;
    void OnEvent(Tessary::EventMessage* msg) override;

    // Enters the state on the model, the view and the action object, in that order; entering Idle draws the
    // next action term.
    void Transition(State state);
    // The manager acts only with an action object that is ready; the action names the state it acts in.
    void TryAction();
    float GetActionTerm() const;
    // Recomputes the manager's stat set at once (its factory's placement changed).
    virtual void CalcStats();

    // Strike frames of the attack animations.
    void action_attack_01();
    void action_critical_01();

    virtual void OnClick();
    virtual void CreateManagerAction();
    void OnToggleBurning(bool isOn);
    void GeneratePet();
    void SpawnPet(const std::string& petKey);
    void RemovePet();
    void OnSpawnManagerAnimComplete();

protected:
    void actionBase(std::unique_ptr<ManagerActionBase> value);

private:
    bool HasPetHere() const;
    // The view's reports, bound once per object.
    void BindView();
    void FlipPet(bool isRight);

    std::unique_ptr<ManagerActionBase> actionBase_;
    platform::WeakRef<Burner> burner_;
    platform::WeakRef<IStrikeFloor> strikeFloor_;
};
