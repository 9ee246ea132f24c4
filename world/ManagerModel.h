#pragma once

#include <memory>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Event/ReusedParam.h"
#include "platform/engine/WeakRef.h"
#include "world/ManagerState.h"
#include "kinds/STAT.h"
#include "world/UnitSpineModel.h"

namespace Tessary::Table {
class TableManagersData;
}
class Burner;
class FactoryModel;
class Stat;

// The state of a manager placed on a factory slot: its factory's model, its stat set (attack, attack interval,
// crit) and its action cycle. It never calls its manager: its cycle reports when the manager is due to act.
class ManagerModel : public UnitSpineModel {
public:
    ManagerModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey, std::string spineKey,
                 FactoryModel* factory);
    ~ManagerModel() override;

    const Tessary::Table::TableManagersData* tbl() const;
    // The player's level of this manager.
    int lv() const;
    virtual Stat* stat() const;
    Tessary::BigNum GetStat(STAT kind) const;
    // The model of the factory the manager is placed on, handed over on construction; none off a factory.
    FactoryModel* GetFactory() const { return _factory.get(); }
    // The manager's burner, handed over by the manager on entering.
    Burner* burner() const { return _burner.get(); }
    void burner(platform::WeakRef<Burner> value) { _burner = std::move(value); }
    bool IsBurning() const;

    // Where the manager stands in its action cycle, and how far it is through the term of its Idle wait.
    ManagerState state() const { return state_; }
    float actionTick() const { return actionTick_; }
    float actionTerm() const { return actionTerm_; }

    // What the action cycle asks of the manager this frame.
    enum class Due { Nothing, ActionTimeReady, TryAction };
    // Idle: the tick runs and the manager is due to get ready once the term is up; ready: the manager is due to
    // try its action, each frame until it acts.
    Due ProcessCycle();
    // True once the tick reaches the term.
    bool ProcessActionTick();
    // Entering Idle rewinds the tick; the manager then sets the new term.
    virtual void OnEnterState(ManagerState next);
    // A float drawn from [0, 100] below M_Crit.
    bool IsCrit() const;

    virtual void LvUp() { SetStatDirty(); }
    virtual void OnFactoryLvUp() { SetStatDirty(); }
    virtual void OnManagerChanged() { SetStatDirty(); }
    void ToggleBurning(bool isOn) {
        (void)isOn;
        SetStatDirty();
    }
    // Back to the start of a wait of the given term.
    void OnStart(float term);
    void RewindActionTerm(float term) { OnStart(term); }

    // No skin name: the skeleton keeps its default skin.
    std::string GetCurSkinName(bool isFirst) const override;

protected:
    struct OwnStats {};
    // For a model that brings its own stat set.
    ManagerModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey, std::string spineKey, OwnStats);
    void SetStatDirty() const;
    // For a model that enters a state in its own way.
    void SetState(ManagerState next) { state_ = next; }

private:
    class StatOwner;
    ManagerState state_ = ManagerState::None;
    float actionTick_ = 0.0f;
    float actionTerm_ = 1.0f;
    platform::WeakRef<FactoryModel> _factory;
    platform::WeakRef<Burner> _burner;
    std::unique_ptr<StatOwner> _statOwner;
    Tessary::ReusedParam<std::string, Burner*> tryBurningParam_;  // sent on every strike
};
