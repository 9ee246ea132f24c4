#pragma once

#include <memory>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/WeakRef.h"
#include "world/Manager.h"
#include "kinds/STAT.h"
#include "world/UnitSpineModel.h"

namespace Tessary::Table {
class TableManagersData;
}
class Factory;
class Stat;

// The state of a manager placed on a factory slot: its factory, its stat set (attack, attack interval, crit) and
// its action cycle.
class ManagerModel : public UnitSpineModel {
public:
    ManagerModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey, std::string spineKey, Factory* factory);
    ~ManagerModel() override;

    platform::WeakRef<Factory> factory;
    Manager::State state = Manager::State::None;
    float actionTick = 0.0f;
    float actionTerm = 1.0f;

    Manager* manager() const;
    const Tessary::Table::TableManagersData* tbl() const;
    // The player's level of this manager.
    int lv() const;
    virtual Stat* stat() const;
    Tessary::BigNum GetStat(STAT kind) const;
    Factory* GetFactory() const { return factory.get(); }
    bool IsBurning() const;

    void Process() override;
    void ProcessActionTick();
    void TryAction();
    virtual void OnEnterState(Manager::State next);
    // A float drawn from [0, 100] below M_Crit.
    bool IsCrit() const;

    virtual void LvUp() { SetStatDirty(); }
    virtual void OnFactoryLvUp() { SetStatDirty(); }
    virtual void OnManagerChanged() { SetStatDirty(); }
    void ToggleBurning(bool isOn) {
        (void)isOn;
        SetStatDirty();
    }
    void OnStart();
    void RewindActionTerm() { OnStart(); }

    // No skin name: the skeleton keeps its default skin.
    std::string GetCurSkinName(bool isFirst) const override;

protected:
    struct OwnStats {};
    // For a model that brings its own stat set.
    ManagerModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey, std::string spineKey, OwnStats);
    void SetStatDirty() const;

private:
    class StatOwner;
    std::unique_ptr<StatOwner> _statOwner;
};
