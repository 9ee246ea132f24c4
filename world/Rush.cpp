/*
 * Runs a rush building as a unit with a model and a view. Events enter through Rush::OnEvent and
 * go to the spawn hook or to the model's manager map; a removal then marks the stats dirty and
 * rebuilds the seat markers. The stat set reads the model through StatOwner, which the model owns
 * and which refers back to it. Managers are held weakly, so each use checks for null. The marker
 * source is shared by all rush buildings and has to be set before a view activates, or that
 * activation shows no markers.
 */
#include "world/Rush.h"

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "core/Locator.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "world/IHUDSlot.h"
#include "world/RushManager.h"
#include "world/Stat.h"
#include "world/StatRush.h"

namespace {
struct RushHeld {
    std::shared_ptr<IRushSlotMarkers> markers;
};
RushHeld& HeldRush() { return Locator<Rush, RushHeld>::held(); }
}  // namespace

IRushSlotMarkers* Rush::markers() { return HeldRush().markers.get(); }
void Rush::markers(std::shared_ptr<IRushSlotMarkers> value) { HeldRush().markers = std::move(value); }
void Rush::Reset() { Locator<Rush, RushHeld>::Clear(); }

RushModel* Rush::rushModel() const { return dynamic_cast<RushModel*>(unitModel()); }
RushView* Rush::rushView() const { return dynamic_cast<RushView*>(unitView()); }

void Rush::OnEnter(std::unique_ptr<UnitModel> model) { Unit::OnEnter(std::move(model)); }

void Rush::Activate(const platform::Vector3& pos) { Unit::Activate(pos); }

void Rush::OnExit() {
    // The pool ignores a second return of the same object.
    PoolManager::Despawn(PoolName::Actor, this);
    LeaveWorld();
}

void Rush::OnEvent(Tessary::EventMessage* msg) {
    if (msg == nullptr) return;
    if (msg->Msg == EventName::Rush::SpawnRushManager) {
        std::string key;
        int slot = 0;
        // The payload order differs between the two events: key then slot here, slot then key for
        // removal. A payload that does not fit is ignored.
        if (Tessary::TryCast(msg->InParams, key, slot)) SpawnManager(key, slot);
    } else if (msg->Msg == EventName::Rush::RemoveRushManager) {
        int slot = 0;
        std::string key;
        if (Tessary::TryCast(msg->InParams, slot, key)) {
            RemoveManager(key);
            // RemoveManager alone leaves the markers as they are; this call redraws them.
            OnRefreshStat();
        }
    }
}

void Rush::RemoveManager(const std::string& key) {
    if (RushModel* model = rushModel()) model->RemoveManager(key);
}

void Rush::OnRefreshStat() {
    if (RushModel* model = rushModel()) model->SetDirty();
    OnRefreshView();
}

void Rush::OnRefreshView() {
    if (RushView* view = rushView()) view->OnRefresh();
}

// The rush's stat set reads back through this owner, so the unit model keeps its own worldType field.
class RushModel::StatOwner : public IRushStatHandler {
public:
    explicit StatOwner(const RushModel& model) : _model(model) {}
    Stat* stat() const override { return _stat.get(); }
    void stat(std::unique_ptr<Stat> value) override { _stat = std::move(value); }
    WorldType worldType() const override { return _model.worldType(); }
    const std::vector<std::string>& managerKeys() const override {
        // The same vector is refilled on each call, so a returned reference changes with the next
        // call; copy it to keep the keys.
        _keys.clear();
        for (const auto& [key, manager] : _model.managers_) _keys.push_back(key);
        return _keys;
    }

private:
    const RushModel& _model;
    std::unique_ptr<Stat> _stat;
    mutable std::vector<std::string> _keys;
};

RushModel::RushModel(platform::WeakRef<Unit> owner, std::string modelKey, std::string world)
    : UnitModel(owner, std::move(modelKey), std::move(world)), _statOwner(std::make_unique<StatOwner>(*this)) {
    // The stat is created only here because it takes a reference to the owner, which must exist
    // first.
    _statOwner->stat(Stat::Create<StatRush>(static_cast<IRushStatHandler&>(*_statOwner)));
}

// Defined here, where StatOwner is a complete type, as its unique_ptr needs for deletion.
RushModel::~RushModel() = default;

Stat* RushModel::stat() const { return _statOwner->stat(); }
IRushStatHandler& RushModel::statOwner() const { return *_statOwner; }

platform::WeakRef<IRushStatHandler> RushModel::statHandle() const {
    // Tied to the model's lifetime token rather than one of the owner's own, as the two live and
    // die together.
    return platform::WeakRef<IRushStatHandler>(_statOwner.get(), lifetime());
}

void RushModel::OnExit() {
    // Each manager's exit sends it back to its pool; the map is cleared after.
    const auto leaving = managers_;
    // Walks the copy, so an exit that reaches RemoveManager cannot invalidate the iteration.
    for (const auto& [key, manager] : leaving) {
        if (RushManager* m = manager.get()) m->OnExit();
    }
    managers_.clear();
}

void RushModel::OnSpawnManager(const std::string& key, RushManager* manager) {
    // A second manager under the same key replaces the first reference without calling the first
    // one's OnExit.
    managers_[key] = platform::WeakRef<RushManager>(manager);
    SetDirty();
}

void RushModel::RemoveManager(const std::string& key) {
    if (const auto it = managers_.find(key); it != managers_.end()) {
        RushManager* manager = it->second.get();
        // Erased before the exit call, so a repeated removal of the same key from within OnExit
        // finds nothing and ends there.
        managers_.erase(it);
        if (manager != nullptr) manager->OnExit();
    }
    SetDirty();
}

void RushModel::SetDirty() {
    if (Stat* s = stat()) s->SetDirty();
    for (const auto& [key, manager] : managers_) {
        const RushManager* m = manager.get();
        // Managers are dirtied too because their stats read the rush's through statHandle.
        if (const RushManagerModel* model = m != nullptr ? m->rushModel() : nullptr) model->SetDirty();
    }
}

void RushView::OnEnter(UnitModel* model) {
    UnitView::OnEnter(model);
    rushModel_ = platform::WeakRef<RushModel>(dynamic_cast<RushModel*>(model));
}

void RushView::AddSeat(platform::WeakRef<platform::Transform> managerHolder,
                       platform::WeakRef<platform::Transform> slotHolder) {
    managerHolders_.push_back(std::move(managerHolder));
    managerSlotHolders_.push_back(std::move(slotHolder));
}

void RushView::OnExit() {
    RemoveManagerSlots();
    UnitView::OnExit();
}

void RushView::GenerateManagerSlots() {
    // Runs on activation and on each refresh, so the old markers must go first or they would pile
    // up.
    RemoveManagerSlots();
    IRushSlotMarkers* factory = Rush::markers();
    if (factory == nullptr) return;
    RushModel* model = rushModel_.get();
    for (size_t i = 0; i < managerSlotHolders_.size(); ++i) {
        if (auto slot = factory->Generate(managerSlotHolders_[i].get(), model != nullptr ? model->key() : std::string(),
                                          static_cast<int>(i), model, nullptr)) {
            // A seat whose marker could not be made is skipped, so an index into managerSlots_ is
            // not necessarily the seat number.
            managerSlots_.push_back(std::move(slot));
        }
    }
}

void RushView::RemoveManagerSlots() {
    // The list is emptied before any marker exits, so a call back into this method finds nothing
    // to remove twice.
    const auto live = std::move(managerSlots_);
    managerSlots_.clear();
    for (const auto& slot : live) {
        if (slot) slot->OnExit();
    }
}
