#pragma once

#include <memory>
#include <string>

#include "Tessary/Event/ReusedParam.h"
#include "platform/engine/WeakRef.h"
#include "world/DismantleManagerActionBase.h"
#include "world/Manager.h"
#include "world/ManagerModel.h"
#include "world/ManagerView.h"

namespace platform {
class GameObject;
}
class GoldRushModel;
class Rush;
class RushManagerModel;
class RushManagerView;

// A manager seated at a rush building: it strikes the building's target on its own cycle and opens the rush
// manager selection when tapped between battles.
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

// A rush manager's state: the rush it serves and a stat set built on the rush's own.
class RushManagerModel : public ManagerModel {
public:
    RushManagerModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey, std::string spineKey, Rush* rush);
    ~RushManagerModel() override;

    platform::WeakRef<Rush> rush;

    Rush* GetRush() const { return rush.get(); }
    Stat* stat() const override;
    void OnEnterState(Manager::State next) override;
    void LvUp() override {}
    void OnFactoryLvUp() override {}
    void OnManagerChanged() override {}
    void SetDirty() const;

private:
    class StatOwner;
    std::unique_ptr<StatOwner> _rushStatOwner;
    Tessary::ReusedParam<Burner*> _burningParam;  // sent on every strike
};

// A rush manager on screen, with its own tap area.
class RushManagerView : public ManagerView {
public:
    platform::WeakRef<platform::GameObject> objClickable;  // set on the template

    RushManagerModel* Model() const;

    // Lower objects in front: the screen height minus 15 × the bottom's world y, truncated.
    void ZSort() override;
    void OnTouchEnter(const platform::Vector3& hitPoint) override { (void)hitPoint; }
    // Taps count only between battles.
    void OnClick(const platform::Vector3& hitPoint) override;
    void ToggleClickable(bool isOn);

    static int SortingOrderAt(float y);
};

// A rush manager's strike: on the target of the gold rush registered when the action was made.
class GoldRushManagerActionBase : public DismantleManagerActionBase {
public:
    GoldRushManagerActionBase(Manager* manager, ManagerModel* model, ManagerView* view);

    platform::WeakRef<GoldRushModel> goldRushModel;

    void OnEnterState(Manager::State state) override;
    // Lands on the target taken when the manager got ready, if it stands in the world and the battle runs.
    void Attack(DamageType type, const Tessary::BigNum& damage) override;
    bool IsActionReady() override;
};
