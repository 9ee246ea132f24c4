/*
 * Runs the gold rush building: a junk to strike, managers on seats, and the scraps and hammers
 * that drop. OnEnter sets up the first junk and the saved managers; after that, touches from the
 * view become damage on the junk, and events move the round through start, junk destroyed and
 * refresh. The model holds the junk index, which sets the next junk's look and HP, while the seats
 * are read from the user's rush record. Managers are clickable before the timer starts and the
 * touch area after it, and a refresh swaps them back.
 */
#include "world/GoldRush.h"

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Event/EventStateManager.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "flow/RuntimeDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "rules/Logic_Rush.h"
#include "tables/Define.h"
#include "tables/Junk.h"
#include "tables/Managers.h"
#include "tables/TableManagersData.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/GoldRushJunk.h"
#include "world/IHUDSlot.h"
#include "world/MiniScrap.h"
#include "world/RushManager.h"
#include "world/SequnceRewardObject.h"
#include "world/Stat.h"

namespace {

const std::string NO_KEY;
const std::string JUNK_KEY_TEXT = GoldRush::JUNK_KEY;
// The hammer's template name as a kept text: a name of over fifteen characters built on every spawn allocates.
const std::string HAMMER_TEMPLATE = SequnceRewardObject::TEMPLATE;

const UserData::RushInfo* Seats() {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->rushInfo().get() : nullptr;
}

// An empty text stands both for an empty seat and for missing user data, so callers need a single
// test.
std::string SeatManager(const UserData::RushInfo* seats, int idx) {
    if (seats == nullptr) return {};
    return seats->GetManager(RushType::GoldRush, idx).value_or(std::string());
}

}  // namespace

GoldRushModel* GoldRush::Model() const { return dynamic_cast<GoldRushModel*>(unitModel()); }
GoldRushView* GoldRush::View() const { return dynamic_cast<GoldRushView*>(unitView()); }

Unit* GoldRush::StrikeTarget() const {
    const GoldRushModel* model = Model();
    return model != nullptr ? model->junk() : nullptr;
}

int GoldRush::MaxLevel() { return static_cast<int>(Tables::Define::GetNumber("RUSH_GOLD_MAXLV")); }

// The check comes before the base enter: on failure the model is released with the argument and
// neither junk nor managers are spawned.
void GoldRush::OnEnter(std::unique_ptr<UnitModel> model) {
    // Every seat needs a position for its manager and one for its marker.
    if (const auto* view = dynamic_cast<const GoldRushView*>(unitView());
        view == nullptr || view->managerHolders().size() < SLOT_COUNT ||
        view->managerSlotHolders().size() < SLOT_COUNT) {
        LogEx::E(Log::to, "{0}: the building needs {1} manager and marker positions", TEMPLATE, SLOT_COUNT);
        return;
    }
    Rush::OnEnter(std::move(model));
    // Binds only when the view has no handler yet. The handler holds the building weakly, so a
    // touch arriving after it is gone does nothing.
    if (GoldRushView* view = View(); view != nullptr && !view->IsBound()) {
        view->onTouched([self = platform::WeakRef<GoldRush>(this)](const platform::Vector3& hitPoint) {
            if (GoldRush* rush = self.get()) rush->OnTouch(hitPoint);
        });
    }
    // The junk comes before the managers, so StrikeTarget can already answer when they enter.
    GenerateJunk();
    GenerateManager();
    if (GoldRushModel* m = Model()) {
        for (const auto& [key, manager] : m->managers()) {
            if (RushManager* rm = manager.get()) rm->ToggleClickable(true);
        }
    }
    if (RuntimeDataManager* runtime = RuntimeDataManager::In()) runtime->goldRushHammer = 0;
}

// Builds the junk for the model's current index. SetJunk merely replaces the reference, so a junk
// still standing must be ended beforehand, as GoldRushModel::OnRefresh does.
void GoldRush::GenerateJunk() {
    GoldRushModel* model = Model();
    GoldRushView* view = View();
    if (model == nullptr) return;
    platform::Transform* holder = view != nullptr && view->junkHolder() != nullptr ? view->junkHolder() : transform();
    auto* junk = PoolManager::Spawn<GoldRushJunk>(TEMPLATE_JUNK, PoolName::Actor, holder);
    if (junk == nullptr) return;
    junk->OnEnter(JUNK_KEY_TEXT, Tables::Junk::GetSpineKey(JUNK_KEY_TEXT), model->GetJunkIdx(),
                  Logic_Rush::GoldRush::GetJunkHP(model->GetJunkIdx()));
    junk->transform()->position(holder->position());
    model->SetJunk(junk);
}

void GoldRush::GenerateManager() {
    const UserData::RushInfo* seats = Seats();
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const std::string key = SeatManager(seats, i);
        if (!key.empty()) SpawnManager(key, i);
    }
}

void GoldRush::SpawnManager(const std::string& key, int slotIndex) {
    GoldRushModel* model = Model();
    GoldRushView* view = View();
    if (model == nullptr || view == nullptr) return;
    const RushView::Holders& holders = view->managerHolders();
    // Refuses an index outside the holder list as well as a holder that no longer exists; with 3
    // holders, indices 0 to 2 can pass.
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= holders.size() || !holders[static_cast<size_t>(slotIndex)]) {
        LogEx::E(Log::to, "{0}: no rush manager position for slot {1}", this->key(), slotIndex);
        return;
    }
    // Placed managers are looked up by key, so one manager can hold only one seat at a time.
    if (model->managers().contains(key)) {
        LogEx::E(Log::to, "{0}: rush manager {1} is already placed", this->key(), key);
        return;
    }
    platform::Transform* holder = holders[static_cast<size_t>(slotIndex)].get();
    auto* manager = PoolManager::Spawn<RushManager>(TEMPLATE_MANAGER, PoolName::Actor, holder);
    if (manager == nullptr) return;
    const Tessary::Table::TableManagersData* row = Tables::Managers::Get(key);
    // A manager without a table row is still spawned, with an empty spine key.
    const std::string spineKey = row != nullptr ? row->spineKey() : std::string();
    // The building hands the manager what it needs of it: its junk to strike and its stats to build on.
    manager->strikeFloor(this);
    manager->OnEnter(std::make_unique<RushManagerModel>(manager, key, worldKey(), spineKey, model->statHandle()));
    manager->Activate(holder->position());
    manager->LookAtTarget(view->junkHolder());
    model->OnSpawnManager(key, manager);
    // Rebuilds the markers from the user's record, not from the model, so this seat loses its
    // marker only if the record already names the manager.
    view->GenerateManagerSlots();
}

void GoldRush::OnTouch(const platform::Vector3& hitPoint) {
    GoldRushModel* model = Model();
    GoldRushJunk* junk = model != nullptr ? model->junk() : nullptr;
    // Touches between two junks, or while the junk is not ready for a hit, are dropped and not
    // queued.
    if (junk == nullptr || !junk->InWorld() || !junk->IsHitReady()) return;
    junk->OnDamaged(this, model->GetTouchPower(), hitPoint, DamageType::Click, 0.0f);
}

// Parameters of an unexpected type make the peek or cast fail, and that event's action is skipped.
// Handled or not, each non-null message still goes on to the base.
void GoldRush::OnEvent(Tessary::EventMessage* msg) {
    if (msg == nullptr) return;
    const std::string& name = msg->Msg;
    if (name == EventName::Rush::DestoryRushJunk) {
        if (const auto* p = Tessary::Peek<std::vector<std::string>, int>(msg->InParams)) OnDestroyJunk(p->item1);
    } else if (name == EventName::Rush::OnStartGoldRushTimer) {
        OnStartTimer();
    } else if (name == EventName::Rush::OnRefreshGoldRush) {
        OnRefresh();
    } else if (name == EventName::Rush::OnRushScrapSpawn) {
        if (const auto* p = Tessary::Peek<std::vector<std::string>>(msg->InParams)) SpawnScrap(p->item1);
    } else if (name == EventName::Rush::OnDropGoldHammer) {
        int count = 0;
        if (Tessary::TryCast(msg->InParams, count)) GenerateGoldHammer(count);
    } else if (name == EventName::UI::ManagerLvUp) {
        if (GoldRushModel* model = Model()) model->SetDirty();
    }
    Rush::OnEvent(msg);
}

void GoldRush::SpawnScrap(const std::vector<std::string>& keys) {
    GoldRushView* view = View();
    platform::Transform* parent = view != nullptr && view->scrapHolder() != nullptr ? view->scrapHolder() : transform();
    const platform::Vector3 from =
        view != nullptr && view->junkHolder() != nullptr ? view->junkHolder()->position() : position();
    for (const std::string& key : keys) {
        auto* chip = PoolManager::Spawn<MiniScrap>(MiniScrap::TEMPLATE, PoolName::Actor, parent);
        // A failed spawn ends the whole batch; chips already spawned stay.
        if (chip == nullptr) return;
        chip->OnEnter(chip->NextModel<UnitModel>(key, worldKey()));
        chip->Activate(from);
    }
}

void GoldRush::GenerateGoldHammer(int dropCount) {
    GoldRushView* view = View();
    platform::Transform* parent = view != nullptr && view->scrapHolder() != nullptr ? view->scrapHolder() : transform();
    const platform::Vector3 from =
        view != nullptr && view->junkHolder() != nullptr ? view->junkHolder()->position() : position();
    // A count of zero or less drops nothing.
    for (int i = 0; i < dropCount; ++i) {
        auto* hammer = PoolManager::Spawn<SequnceRewardObject>(HAMMER_TEMPLATE, PoolName::Actor, parent);
        if (hammer == nullptr) return;
        hammer->OnEnter(hammer->NextModel<UnitModel>(NO_KEY, worldKey()));
        // The type is set before Activate, so it is in place when the hammer starts from the
        // junk's position.
        hammer->SetSeqType(SeqType::GoldHammer);
        hammer->Activate(from);
    }
}

// Hands input over from the managers to the junk: the view enables its touch area and removes the
// seat markers, then the managers stop being clickable.
void GoldRush::OnStartTimer() {
    if (GoldRushView* view = View()) view->OnStartTimer();
    if (GoldRushModel* model = Model()) {
        for (const auto& [key, manager] : model->managers()) {
            if (RushManager* rm = manager.get()) rm->ToggleClickable(false);
        }
    }
}

void GoldRush::OnDestroyJunk(const std::vector<std::string>& scraps) {
    SpawnScrap(scraps);
    GoldRushModel* model = Model();
    if (model == nullptr) return;
    // False means another level follows, and the index has already moved on, so GenerateJunk
    // builds the next junk. True ends the chain with a message and no new junk.
    if (!model->DestroyJunk()) {
        GenerateJunk();
    } else {
        Tessary::UIStateManager::Send(EventName::Rush::ReachMaxJunkLevel);
    }
}

void GoldRush::OnRefresh() {
    // The model goes first: it ends the old junk and sets the index back to 0, without which
    // GenerateJunk would build the junk at the level last reached.
    if (GoldRushModel* model = Model()) model->OnRefresh();
    if (GoldRushView* view = View()) view->OnRefresh();
    GenerateJunk();
}

void GoldRushModel::OnExit() {
    junkIdx_ = 0;
    if (GoldRushJunk* j = junk_.get()) j->OnExit();
    junk_.reset();
    RushModel::OnExit();
}

void GoldRushModel::SetJunk(GoldRushJunk* value) { junk_ = platform::WeakRef<GoldRushJunk>(value); }

// Without stats the power is a default BigNum.
Tessary::BigNum GoldRushModel::GetTouchPower() const {
    Stat* s = stat();
    return s != nullptr ? s->Get(STAT::F_TouchATK) : Tessary::BigNum();
}

// The index counts from 0, so with a maximum level of 10 this turns true at index 9.
bool GoldRushModel::ReachMaxJunkLevel() const { return junkIdx_ >= GoldRush::MaxLevel() - 1; }

// Example with a maximum level of 10: from index 3 it moves to 4, sends the new count and returns
// false; from index 8 it moves to 9 and returns true without sending the count.
bool GoldRushModel::DestroyJunk() {
    junkIdx_ += 1;
    if (ReachMaxJunkLevel()) return true;
    Tessary::UIStateManager::Send(EventName::Rush::OnRefreshJunkCount, junkCountParam_.Fill(junkIdx_));
    return false;
}

void GoldRushModel::OnRefresh() {
    for (const auto& [key, manager] : managers()) {
        if (RushManager* rm = manager.get()) {
            rm->ToggleClickable(true);
            rm->TurnOffBurring();
        }
    }
    junkIdx_ = 0;
    if (RuntimeDataManager* runtime = RuntimeDataManager::In()) runtime->goldRushHammer = 0;
    if (GoldRushJunk* j = junk_.get()) j->OnExit();
    junk_.reset();
}

void GoldRushView::OnEnter(UnitModel* unitModel) {
    RushView::OnEnter(unitModel);
    // The touch area starts off and is enabled by OnStartTimer, so the junk cannot be struck by
    // touch before the round runs.
    ToggleClickable(false);
}

void GoldRushView::OnTouchEnter(const platform::Vector3& hitPoint) {
    if (onTouched_) onTouched_(hitPoint);
}

void GoldRushView::OnRefresh() {
    GenerateManagerSlots();
    ToggleClickable(false);
}

void GoldRushView::OnStartTimer() {
    ToggleClickable(true);
    RemoveManagerSlots();
}

void GoldRushView::ToggleClickable(bool isOn) {
    if (platform::GameObject* area = objClickable_.get()) area->SetActive(isOn);
}

// Marks the empty seats up to and including the first one that is neither owned nor a package
// slot. Example: seat 0 is filled and gets no marker, seat 1 is empty and owned and gets one, seat
// 2 is not owned and no package slot, so it gets one and the loop stops before seat 3.
void GoldRushView::GenerateManagerSlots() {
    // Clearing first keeps markers from piling up, since this runs after each manager spawned and
    // on every refresh.
    RemoveManagerSlots();
    IRushSlotMarkers* factory = Rush::markers();
    if (factory == nullptr) return;
    const UserData::RushInfo* seats = Seats();
    RushModel* owner = rushModel();
    const Holders& slotHolders = managerSlotHolders();
    for (size_t i = 0; i < slotHolders.size(); ++i) {
        const int idx = static_cast<int>(i);
        // A filled seat skips the ownership test below too, so it never ends the loop.
        if (!SeatManager(seats, idx).empty()) continue;
        if (auto slot = factory->Generate(slotHolders[i].get(), owner != nullptr ? owner->key() : std::string(), idx,
                                          owner, junkHolder_.get())) {
            AddManagerSlot(std::move(slot));
        }
        const bool owned = seats != nullptr && seats->HasSlot(RushType::GoldRush, idx);
        if (!owned && !Logic_Rush::GoldRush::IsPackageSlot(idx)) break;
    }
}
