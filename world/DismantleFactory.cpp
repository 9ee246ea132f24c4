/*
 * Drives the floor where junk is broken into scrap. Activation hooks up the view's taps and drops
 * the first junk; a tap deals Click damage to it, and a destroy event updates the world record and
 * spawns the next one. Scrap starts at the junk holder and is counted by the produce factory when
 * it arrives. Where the view or one of its holders is not set, the floor's own transform stands
 * in.
 */
#include "world/DismantleFactory.h"

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "flow/ResourceManager.h"
#include "platform/engine/Transform.h"
#include "tables/Junk.h"
#include "tables/World.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "world/DismantleFactoryModel.h"
#include "world/DismantleFactoryView.h"
#include "world/FactoryModelEx.h"
#include "world/Junk.h"
#include "world/JunkModel.h"
#include "world/ProduceFactory.h"
#include "world/ProduceFactoryModel.h"
#include "world/Scrap.h"
#include "world/ScrapModel.h"
#include "world/UnitManager.h"

namespace {

// Empty without user data; SpawnJunk then takes index 0 and OnDestroyJunk records nothing.
std::shared_ptr<UserData::World> WorldRecord() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->world() : nullptr;
}

}  // namespace

DismantleFactoryModel* DismantleFactory::Model() const { return dynamic_cast<DismantleFactoryModel*>(unitModel()); }
DismantleFactoryView* DismantleFactory::View() const { return dynamic_cast<DismantleFactoryView*>(unitView()); }

void DismantleFactory::Activate(const platform::Vector3& pos) {
    if (DismantleFactoryView* view = View()) {
        // The view keeps this callback, so it holds the factory weakly: a tap after the factory is
        // gone does nothing.
        const platform::WeakRef<DismantleFactory> self(this);
        view->onTouched([self](const platform::Vector3& hitPoint) {
            if (DismantleFactory* factory = self.get()) factory->OnTouch(hitPoint);
        });
    }
    // The base call puts the floor in place first, because SpawnJunk reads the landing point from
    // the holder, or from the floor itself when there is none.
    Factory::Activate(pos);
    SpawnJunk();
}

Unit* DismantleFactory::StrikeTarget() const {
    const UnitManager* registry = UnitManager::In();
    return registry != nullptr ? registry->junk() : nullptr;
}

void DismantleFactory::OnTouch(const platform::Vector3& hitPoint) {
    UnitManager* registry = UnitManager::In();
    Junk* junk = registry != nullptr ? registry->junk() : nullptr;
    const DismantleFactoryModel* model = Model();
    // A tap is dropped while the junk is dead or not ready to be hit, for instance still falling.
    if (junk == nullptr || model == nullptr || !junk->IsAlive() || !junk->IsHitReady()) return;
    junk->OnDamaged(this, model->GetTouchPower(), hitPoint, DamageType::Click, 0.0f);
}

void DismantleFactory::OnEvent(Tessary::EventMessage* msg) {
    if (msg == nullptr) return;
    if (msg->Msg == EventName::World::DestoryJunk) {
        OnDestroyJunk();
    } else if (msg->Msg == EventName::World::OnDismantleBGChanged) {
        if (DismantleFactoryView* view = View()) view->OnChangeBg();
    }
    Factory::OnEvent(msg);
}

void DismantleFactory::SpawnJunk() {
    DismantleFactoryView* view = View();
    const UnitModel* model = unitModel();
    if (model == nullptr) return;
    platform::Transform* holder = view != nullptr && view->junkHolder() ? view->junkHolder() : transform();
    const std::string junkKey = Tables::World::PickJunk(worldKey());
    auto* junk = PoolManager::Spawn<Junk>(TEMPLATE_JUNK, PoolName::Actor, holder);
    if (junk == nullptr) return;
    const auto record = WorldRecord();
    const int index = record ? record->GetJunkIndex(model->worldType()) : 0;
    // A pooled junk's last model is renewed in place: a new pile makes no model, identifier or stat set.
    auto junkModel = junk->NextModel<JunkModel>(junkKey, worldKey(), Tables::Junk::GetSpineKey(junkKey));
    // Index, owning floor and model are set before Activate and Drop, so the fall starts with the
    // junk fully set up.
    static_cast<JunkModel&>(*junkModel).SetIndex(index);
    junk->dismantle(this);
    junk->OnEnter(std::move(junkModel));
    const platform::Vector3 landing = holder->position();
    // The start lies DROP_HEIGHT above the landing point with the same x and z, so the way down is
    // vertical.
    junk->Activate(platform::Vector3(landing.x, landing.y + Junk::DROP_HEIGHT, landing.z));
    junk->Drop(landing);
}

void DismantleFactory::OnJunkDropStart(float dropDuration) {
    if (DismantleFactoryView* view = View()) view->OnJunkDropStart(dropDuration);
}

// A junk landing at full health gives the view a ratio of 1, the case that switches the hidden bar
// on.
void DismantleFactory::OnJunkLand(const Tessary::BigNum& cur, const Tessary::BigNum& max) { OnRefreshJunkHpBar(cur, max); }

void DismantleFactory::OnRefreshJunkHpBar(const Tessary::BigNum& cur, const Tessary::BigNum& max) {
    if (DismantleFactoryView* view = View()) view->RefreshJunkHpBar(cur, max);
}

void DismantleFactory::OnDestroyJunk() {
    // The record is updated before SpawnJunk, which reads the junk index from it; the other way
    // round the new junk would carry the old index.
    if (const auto record = WorldRecord(); record && unitModel() != nullptr) record->SetJunkNext(unitModel()->worldType());
    if (DismantleFactoryView* view = View()) view->DestoryJunk();
    SpawnJunk();
}

void DismantleFactory::SpawnScrap(std::span<const std::string> scraps) {
    DismantleFactoryView* view = View();
    const platform::Vector3 holePos = view != nullptr && view->hole() ? view->hole()->position() : position();
    platform::Transform* parent = view != nullptr && view->scrapHolder() ? view->scrapHolder() : transform();
    platform::Transform* from = view != nullptr && view->junkHolder() ? view->junkHolder() : transform();
    for (const std::string& key : scraps) {
        auto* scrap = PoolManager::Spawn<Scrap>(TEMPLATE_SCRAP, PoolName::Actor, parent);
        // A failed spawn ends the loop, and the remaining keys yield no scrap.
        if (scrap == nullptr) return;
        scrap->OnEnter(scrap->NextModel<ScrapModel>(key, worldKey()));
        scrap->Activate(from->position());
        scrap->SetHolePos(holePos);
        // Every piece is worth one, whatever its sprite; without a produce factory it is lost.
        if (!scrap->OnArrivedSetBy(this)) {
            // A pooled piece that still carries this floor's callback keeps it. The produce
            // factory is looked up on arrival and not captured, so a piece counts for whichever
            // one the floor has by then.
            scrap->SetOnArrived(
                [self = platform::WeakRef<DismantleFactory>(this)] {
                    DismantleFactory* floor = self.get();
                    if (ProduceFactory* produce = floor != nullptr ? floor->produceFactory.get() : nullptr) {
                        produce->OnCollectScrap();
                    }
                },
                this);
        }
        scrap->JumpToFloor();
    }
}

Factory* DismantleFactory::GenerateProduceFactory(int index, FactoryType factoryType, const std::string& world,
                                                  const std::string& facKey) {
    platform::Transform* holder = produceFactoryHolder.get();
    auto* factory = ResourceManager::In()->GetInstance<ProduceFactory>(TEMPLATE_PRODUCE, ResourceManager::PATH_PREFAB_Factory,
                                                                       holder != nullptr ? holder : transform());
    if (factory == nullptr) return nullptr;
    std::unique_ptr<FactoryModel> model = FactoryModelEx::Generate(factory, index, factoryType, world, facKey);
    // The produce timer runs over this floor's production term.
    if (auto* produce = dynamic_cast<ProduceFactoryModel*>(model.get())) produce->dismantleFacModel(Model());
    // The model is handed over here and the local pointer is empty afterwards, so the link to the
    // dismantle model has to be made before this call.
    factory->OnEnter(std::move(model));
    factory->Activate(holder != nullptr ? holder->position() : position());
    produceFactory = factory;
    return factory;
}
