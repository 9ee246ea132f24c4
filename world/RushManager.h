#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Tessary/Event/ReusedParam.h"
#include "platform/engine/WeakRef.h"
#include "world/DismantleManagerActionBase.h"
#include "world/Manager.h"
#include "world/ManagerModel.h"
#include "world/ManagerView.h"

namespace platform {
class GameObject;
}
class IRushStatHandler;
class RushManagerModel;
class RushManagerView;

// A manager seated at a rush building: it strikes the building's target on its own cycle and opens the rush
// manager selection when tapped between battles. The building hands it its target (as a strike floor) and its
// stats; the manager never reaches the building itself.
class RushManager : public Manager {
public:
    RushManagerModel* rushModel() const;
    RushManagerView* rushView() const;

    void OnEnter(std::unique_ptr<UnitModel> model) override;
    using Unit::OnEnter;
    void OnClick() override;
    void CreateManagerAction() override;

    void LookAtTarget(const platform::Transform* target);
    void ToggleClickable(bool isOn);
    void TurnOffBurring();
};

// A rush manager's state: a stat set built on the stats of the rush it serves, which the rush hands over.
class RushManagerModel : public ManagerModel {
public:
    RushManagerModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey, std::string spineKey,
                     platform::WeakRef<IRushStatHandler> rushStats);
    ~RushManagerModel() override;

    Stat* stat() const override;
    void OnEnterState(ManagerState next) override;
    void LvUp() override {}
    void OnFactoryLvUp() override {}
    void OnManagerChanged() override {}
    void SetDirty() const;

private:
    class StatOwner;
    platform::WeakRef<IRushStatHandler> _rushStats;
    std::unique_ptr<StatOwner> _rushStatOwner;
    Tessary::ReusedParam<Burner*> _burningParam;  // sent on every strike
};

// A rush manager on screen, with its own tap area.
class RushManagerView : public ManagerView {
public:
    RushManagerModel* Model() const;

    // The tap area, set on the template.
    platform::GameObject* objClickable() const { return objClickable_.get(); }
    void objClickable(platform::WeakRef<platform::GameObject> value) { objClickable_ = std::move(value); }

    // Lower objects in front: the screen height minus 15 × the bottom's world y, truncated.
    void ZSort() override;
    void OnTouchEnter(const platform::Vector3& hitPoint) override { (void)hitPoint; }
    // Taps count only between battles.
    void OnClick(const platform::Vector3& hitPoint) override;
    void ToggleClickable(bool isOn);

    static int SortingOrderAt(float y);

private:
    platform::WeakRef<platform::GameObject> objClickable_;
};

// A rush manager's strike: on the junk its building hands over as the target before each try.
class GoldRushManagerActionBase : public DismantleManagerActionBase {
public:
    using DismantleManagerActionBase::DismantleManagerActionBase;

    void OnEnterState(ManagerState state) override;
    // Lands on the target taken when the manager got ready, if it stands in the world and the battle runs.
    void Attack(DamageType type, const Tessary::BigNum& damage) override;
    // Ready once the building's junk is there to be hit.
    bool IsActionReady() override;
};
