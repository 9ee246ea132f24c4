/*
 * Gives a rush manager its stats, its strike, its tap handling and its draw order. The model owns
 * a stat set whose owner object answers from the model itself and from a weak handle to the rush.
 * Entering an attack state first sends the event that may light the burner and then sets the
 * state, while the action object tests its target again before it deals damage. Taps pass through
 * the view, which drops them while the runtime data says a battle runs.
 */
#include "world/RushManager.h"

#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/State/GameStateManager.h"
#include "flow/RuntimeDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "rules/Burner.h"
#include "world/GoldRushJunk.h"
#include "world/IGoldRushDamagable.h"
#include "world/IRushManagerStatHandler.h"
#include "world/IRushStatHandler.h"
#include "world/Stat.h"
#include "world/StatRushManager.h"

namespace {

// Without runtime data no battle counts as running, so taps still go through.
bool BattleRuns() {
    const RuntimeDataManager* runtime = RuntimeDataManager::In();
    return runtime != nullptr && runtime->startGoldRush;
}

}  // namespace

// Null when the unit holds no model or one of another type, so a caller must test the result. The
// view getter below works the same way.
RushManagerModel* RushManager::rushModel() const { return dynamic_cast<RushManagerModel*>(unitModel()); }
RushManagerView* RushManager::rushView() const { return dynamic_cast<RushManagerView*>(unitView()); }

void RushManager::OnEnter(std::unique_ptr<UnitModel> model) { Manager::OnEnter(std::move(model)); }

void RushManager::CreateManagerAction() {
    actionBase(std::make_unique<GoldRushManagerActionBase>(this, Model(), View()));
}

void RushManager::OnClick() { Tessary::UIStateManager::Send(EventName::Rush::OpenPopRushManagerSelect); }

void RushManager::LookAtTarget(const platform::Transform* target) {
    if (ManagerView* view = View()) view->LookTarget(const_cast<platform::Transform*>(target));
}

void RushManager::ToggleClickable(bool isOn) {
    if (RushManagerView* view = rushView()) view->ToggleClickable(isOn);
}

// The stop call is made only on a burner that is lit, so calling this twice does not stop the same
// burn twice.
void RushManager::TurnOffBurring() {
    if (Burner* b = burner(); b != nullptr && b->IsBurning()) b->OnStopBurning();
}

// The rush manager's stat set reads back through this owner: the rush's own set, not a factory's, read through
// the handle the rush handed over.
class RushManagerModel::StatOwner : public IRushManagerStatHandler {
public:
    explicit StatOwner(const RushManagerModel& model) : _model(model) {}
    Stat* stat() const override { return _stat.get(); }
    void stat(std::unique_ptr<Stat> value) override { _stat = std::move(value); }
    // Key, level and burning are asked of the model at each call, so the stat set sees a change
    // without being rebuilt.
    const std::string& key() const override { return _model.key(); }
    int lv() const override { return _model.lv(); }
    bool IsBurning() const override { return _model.IsBurning(); }
    IRushStatHandler& rush() const override {
        static NoRush none;
        IRushStatHandler* rush = _model._rushStats.get();
        return rush != nullptr ? *rush : none;
    }

private:
    // Answers for a manager whose rush is gone: no building attack to build on.
    class NoRush : public IRushStatHandler {
    public:
        Stat* stat() const override { return nullptr; }
        void stat(std::unique_ptr<Stat>) override {}
        WorldType worldType() const override { return WorldType::Main; }
        const std::vector<std::string>& managerKeys() const override { return _keys; }

    private:
        std::vector<std::string> _keys;
    };

    // A plain reference is enough because the model owns this object through a unique_ptr and so
    // outlives it.
    const RushManagerModel& _model;
    std::unique_ptr<Stat> _stat;
};

RushManagerModel::RushManagerModel(platform::WeakRef<Unit> owner, std::string managerKey, std::string world,
                                   std::string spine, platform::WeakRef<IRushStatHandler> rushStats)
    : ManagerModel(owner, std::move(managerKey), std::move(world), std::move(spine), OwnStats{}),
      _rushStats(std::move(rushStats)),
      _rushStatOwner(std::make_unique<StatOwner>(*this)) {
    // Created in the body, when the rush handle and the owner are both in place, since the stat
    // set receives the owner by reference and may read through it at once.
    _rushStatOwner->stat(Stat::Create<StatRushManager>(static_cast<IRushManagerStatHandler&>(*_rushStatOwner)));
}

// Defined here because the unique_ptr member needs the full StatOwner type to destroy it, and the
// header only declares that type.
RushManagerModel::~RushManagerModel() = default;

Stat* RushManagerModel::stat() const { return _rushStatOwner->stat(); }

void RushManagerModel::SetDirty() const { SetStatDirty(); }

void RushManagerModel::OnEnterState(ManagerState next) {
    switch (next) {
        case ManagerState::Attack:
        case ManagerState::Attack_Critical: {
            // The burning sub-state may light the burner at once.
            // No burner, no parameter, as a null pointer is sent.
            Burner* b = burner();
            Tessary::GameStateManager::Send(EventName::Rush::OnTryRushBurning,
                                            b != nullptr ? _burningParam.Fill(b) : Tessary::IEventParamPtr());
            // Set after the event, so a burner lit by its handler is already burning when the
            // attack state begins. The attack states do not pass through the base handler.
            SetState(next);
            return;
        }
        default: ManagerModel::OnEnterState(next); return;
    }
}

RushManagerModel* RushManagerView::Model() const { return dynamic_cast<RushManagerModel*>(unitModel()); }

// With a screen height of 1080, y = 2.5 gives 1080 - 37 = 1043 and y = -2.5 gives 1080 + 37 =
// 1117, so the lower object gets the higher order. The cast drops the fraction toward zero.
int RushManagerView::SortingOrderAt(float y) { return platform::Screen::height() - static_cast<int>(y * 15.0f); }

void RushManagerView::ZSort() {
    if (!bottom() || !sorting()) return;
    sorting()->sortingOrder(SortingOrderAt(bottom()->position().y));
}

void RushManagerView::OnClick(const platform::Vector3& hitPoint) {
    (void)hitPoint;
    if (BattleRuns()) return;
    ReportTouched();
}

void RushManagerView::ToggleClickable(bool isOn) {
    if (platform::GameObject* area = objClickable_.get()) area->SetActive(isOn);
}

void GoldRushManagerActionBase::OnEnterState(ManagerState state) { DismantleManagerActionBase::OnEnterState(state); }

void GoldRushManagerActionBase::Attack(DamageType type, const Tessary::BigNum& damage) {
    // The target may have died or changed since the strike began, so each condition is tested at
    // the moment of impact. Casting a null target yields null, which lets the test come after the
    // cast.
    Unit* t = target();
    auto* damagable = dynamic_cast<IGoldRushDamagable*>(t);
    if (t == nullptr || damagable == nullptr || !t->IsAlive() || !damagable->IsHitReady()) return;
    // A strike whose junk went back to its pool is lost; the same object standing again as the next junk takes it.
    if (const auto* junk = dynamic_cast<const GoldRushJunk*>(t); junk != nullptr && !junk->InWorld()) return;
    damagable->OnDamaged(owner(), damage, t->position(), type, 0.0f);
}

// Stricter than Attack about the type: only a junk makes the manager ready, while Attack accepts
// any damagable target. A null target reads as not ready.
bool GoldRushManagerActionBase::IsActionReady() {
    const auto* junk = dynamic_cast<const GoldRushJunk*>(target());
    return junk != nullptr && junk->IsHitReady();
}
