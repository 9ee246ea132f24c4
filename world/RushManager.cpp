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
#include "world/GoldRush.h"
#include "world/GoldRushJunk.h"
#include "world/IRushManagerStatHandler.h"
#include "world/Rush.h"
#include "world/Stat.h"
#include "world/StatRushManager.h"
#include "world/UnitManager.h"

namespace {

bool BattleRuns() {
    const RuntimeDataManager* runtime = RuntimeDataManager::In();
    return runtime != nullptr && runtime->startGoldRush;
}

}  // namespace

RushManagerModel* RushManager::rushModel() const { return dynamic_cast<RushManagerModel*>(unitModel()); }
RushManagerView* RushManager::rushView() const { return dynamic_cast<RushManagerView*>(unitView()); }

void RushManager::OnEnter(std::unique_ptr<UnitModel> model) { Manager::OnEnter(std::move(model)); }

void RushManager::CreateManagerAction() {
    ActionBase = std::make_unique<GoldRushManagerActionBase>(this, Model(), View());
}

void RushManager::OnClick() { Tessary::UIStateManager::Send(EventName::Rush::OpenPopRushManagerSelect); }

void RushManager::LookAtTarget(const platform::Transform* target) {
    if (ManagerView* view = View()) view->LookTarget(const_cast<platform::Transform*>(target));
}

void RushManager::ToggleClickable(bool isOn) {
    if (RushManagerView* view = rushView()) view->ToggleClickable(isOn);
}

void RushManager::TurnOffBurring() {
    if (Burner* b = burner.get(); b != nullptr && b->IsBurning()) b->OnStopBurning();
}

// The rush manager's stat set reads back through this owner: the rush's own set, not a factory's.
class RushManagerModel::StatOwner : public IRushManagerStatHandler {
public:
    explicit StatOwner(const RushManagerModel& model) : _model(model) {}
    Stat* stat() const override { return _stat.get(); }
    void stat(std::unique_ptr<Stat> value) override { _stat = std::move(value); }
    const std::string& key() const override { return _model.key(); }
    int lv() const override { return _model.lv(); }
    bool IsBurning() const override { return _model.IsBurning(); }
    IRushStatHandler& rush() const override {
        static NoRush none;
        const Rush* owner = _model.rush.get();
        RushModel* model = owner != nullptr ? owner->rushModel() : nullptr;
        return model != nullptr ? model->statOwner() : none;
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

    const RushManagerModel& _model;
    std::unique_ptr<Stat> _stat;
};

RushManagerModel::RushManagerModel(platform::WeakRef<Unit> owner, std::string managerKey, std::string world, std::string spine,
                                   Rush* owningRush)
    : ManagerModel(owner, std::move(managerKey), std::move(world), std::move(spine), OwnStats{}),
      rush(owningRush),
      _rushStatOwner(std::make_unique<StatOwner>(*this)) {
    actionTerm = 1.0f;
    state = Manager::State::None;
    _rushStatOwner->stat(Stat::Create<StatRushManager>(static_cast<IRushManagerStatHandler&>(*_rushStatOwner)));
}

RushManagerModel::~RushManagerModel() = default;

Stat* RushManagerModel::stat() const { return _rushStatOwner->stat(); }

void RushManagerModel::SetDirty() const { SetStatDirty(); }

void RushManagerModel::OnEnterState(Manager::State next) {
    switch (next) {
        case Manager::State::Attack:
        case Manager::State::Attack_Critical: {
            // The burning sub-state may light the burner at once.
            // No burner, no parameter, as a null pointer is sent.
            Burner* b = burner();
            Tessary::GameStateManager::Send(EventName::Rush::OnTryRushBurning,
                                            b != nullptr ? _burningParam.Fill(b) : Tessary::IEventParamPtr());
            state = next;
            return;
        }
        default: ManagerModel::OnEnterState(next); return;
    }
}

RushManagerModel* RushManagerView::Model() const { return dynamic_cast<RushManagerModel*>(unitModel.get()); }

int RushManagerView::SortingOrderAt(float y) { return platform::Screen::height() - static_cast<int>(y * 15.0f); }

void RushManagerView::ZSort() {
    if (!bottom || !sorting) return;
    sorting->sortingOrder(SortingOrderAt(bottom->position().y));
}

void RushManagerView::OnClick(const platform::Vector3& hitPoint) {
    (void)hitPoint;
    if (BattleRuns()) return;
    if (onTouched) onTouched();
}

void RushManagerView::ToggleClickable(bool isOn) {
    if (platform::GameObject* area = objClickable.get()) area->SetActive(isOn);
}

GoldRushManagerActionBase::GoldRushManagerActionBase(Manager* owner, ManagerModel* ownerModel, ManagerView* ownerView)
    : DismantleManagerActionBase(owner, ownerModel, ownerView) {
    UnitManager* registry = UnitManager::In();
    Rush* rush = registry != nullptr ? registry->rush().get() : nullptr;
    auto* gold = rush != nullptr ? dynamic_cast<GoldRushModel*>(rush->rushModel()) : nullptr;
    goldRushModel = platform::WeakRef<GoldRushModel>(gold);
}

void GoldRushManagerActionBase::OnEnterState(Manager::State state) { DismantleManagerActionBase::OnEnterState(state); }

void GoldRushManagerActionBase::Attack(DamageType type, const Tessary::BigNum& damage) {
    Unit* t = target.get();
    auto* damagable = dynamic_cast<IGoldRushDamagable*>(t);
    if (t == nullptr || damagable == nullptr || !t->IsAlive() || !damagable->IsHitReady()) return;
    // A strike whose junk went back to its pool is lost; the same object standing again as the next junk takes it.
    if (const auto* junk = dynamic_cast<const GoldRushJunk*>(t); junk != nullptr && !junk->InWorld()) return;
    damagable->OnDamaged(manager.get(), damage, t->position(), type, 0.0f);
}

bool GoldRushManagerActionBase::IsActionReady() {
    const GoldRushModel* gold = goldRushModel.get();
    GoldRushJunk* junk = gold != nullptr ? gold->junk.get() : nullptr;
    target = platform::WeakRef<Unit>(junk);
    return junk != nullptr && junk->IsHitReady();
}
