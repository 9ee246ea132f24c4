/*
 * Runs a unit through its time in the world: OnEnter binds model and view and registers, Activate
 * and Process step the model before the view, and OnExit leaves and hands the object to the pool.
 */
#include "world/Unit.h"

#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "world/IUnitRoster.h"
#include "world/UnitModel.h"
#include "world/UnitView.h"

Unit::~Unit() = default;

UnitView* Unit::unitView() const { return unitView_.get(); }
void Unit::unitView(UnitView* view) { unitView_ = view; }

const std::string& Unit::key() const {
    static const std::string none;
    return unitModel_ ? unitModel_->key() : none;
}

const std::string& Unit::worldKey() const {
    static const std::string none;
    return unitModel_ ? unitModel_->worldKey() : none;
}

void Unit::OnEnter(std::unique_ptr<UnitModel> model) {
    unitModel_ = std::move(model);
    if (unitModel_) unitModel_->OnEnter();
    if (!unitView_) unitView_ = GetComponentInChildren<UnitView>(true);
    if (UnitView* view = unitView_.get()) {
        view->unitObject(gameObject());
        view->OnEnter(unitModel_.get());
    }
    // Comes last because the registry reads the key and, for a factory, the model.
    if (IUnitRoster* registry = IUnitRoster::Current()) registry->AddUnit(this);
}

void Unit::Activate(const platform::Vector3& pos) {
    position(pos);
    if (unitModel_) unitModel_->Activate();
    if (unitView_) unitView_->Activate();
}

void Unit::Process() {
    if (unitModel_) unitModel_->Process();
    if (unitView_) unitView_->Process();
}

void Unit::LeaveWorld() {
    // The model is told to leave but not freed: RemoveUnit still reads key() from it, and
    // NextModel may renew it.
    if (unitModel_) unitModel_->OnExit();
    if (unitView_) unitView_->OnExit();
    if (IUnitRoster* registry = IUnitRoster::Current()) registry->RemoveUnit(this);
}

void Unit::OnExit() {
    LeaveWorld();
    PoolManager::Despawn(PoolName::Actor, this);
}
