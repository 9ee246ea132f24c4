#pragma once

#include <cstdint>
#include <memory>
#include <string>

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

    std::unique_ptr<ManagerActionBase> ActionBase;  // none for a row of an unsupported factory kind
    platform::WeakRef<Burner> burner;               // set on the template

    Manager();
    ~Manager() override;

    ManagerModel* Model() const;
    ManagerView* View() const;
    ManagerModel* GetModel() const { return Model(); }
    // The floor whose target the manager's strikes land on, set by the factory that places it before it enters;
    // none off a floor that is struck on.
    void strikeFloor(IStrikeFloor* floor);

    void OnEnter(std::unique_ptr<UnitModel> model) override;
    void OnExit() override;
    // Runs the model's action cycle and acts on what it reports, then the view and the action object.
    void Process() override;
    void OnEvent(Tessary::EventMessage* msg) override;

    void Transition(State state);
    // The manager acts only with an action object that is ready.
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

private:
    bool HasPetHere() const;
    // The view's reports, bound once per object.
    void BindView();
    void FlipPet(bool isRight);

    platform::WeakRef<IStrikeFloor> strikeFloor_;
};
