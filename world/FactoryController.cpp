/*
 * Turns the ordered factory keys of the player's records into a gapless run of column indexes, and
 * each index into a position. Building a world and buying a floor share CreateFactory, which
 * fetches an instance, gives it its model and then places it. A purchase first shifts the
 * factories from the sale floor's index on by one, so the new floor gets a free index. The
 * conveyor tick is a timer that rearms itself, held in one handle that OnExit and the destructor
 * both stop.
 */
#include "world/FactoryController.h"

#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/Util/Util.h"
#include "flow/ResourceManager.h"
#include "flow/RuntimeDataManager.h"
#include "flow/WorldHolder.h"
#include "platform/engine/Timing.h"
#include "platform/engine/Transform.h"
#include "tables/Define.h"
#include "tables/Factory.h"
#include "tables/TableFactoryData.h"
#include "userdata/Factory.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/DismantleFactory.h"
#include "world/FacConfig.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/FactoryModelEx.h"
#include "world/ActorTemplates.h"
#include "world/FactoryTemplates.h"
#include "world/IWorldCamera.h"
#include "world/SaleFactory.h"
#include "world/UnitManager.h"
#include "world/WorldNeighbours.h"

namespace {

// Null until the user's data exists; callers then leave without building anything. The shared
// pointer keeps the records alive while a caller walks them.
std::shared_ptr<UserData::FactoryInfo> FactoryControllerRecords() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->facInfo() : nullptr;
}

void RefreshCamera() {
    if (IWorldCamera* camera = WorldNeighbours::camera()) camera->RefreshBottomBoundary();
}

}  // namespace

FactoryController::~FactoryController() { StopTick(); }

platform::Transform* FactoryController::Holder() const {
    // The flag decides, not the reference: a controller that was given a holder never falls back
    // to the world holder's node, even when its reference is empty.
    if (ownHolder_) return factoryHolder_.get();
    WorldHolder* holder = WorldHolder::In();
    return holder != nullptr ? holder->Factory.get() : nullptr;
}

void FactoryController::OnExit() {
    if (RuntimeDataManager* runtime = RuntimeDataManager::In()) runtime->ClearCachedResource();
    StopTick();
}

void FactoryController::StopTick() {
    // The handle is reset after the kill, so a second stop, such as OnExit followed by the
    // destructor, does nothing.
    if (moveContainerHandler) platform::Timing::KillCoroutines(moveContainerHandler);
    moveContainerHandler = {};
}

platform::Vector3 FactoryController::GetFactoryHeight(FactoryType type, int index, bool isCorrectionY) {
    const float h = Tables::Define::GetNumber("FACTORY_HEIGHT_Y");
    // Index 1 sits at y 2 and each further index one floor height lower. With a height of 4, index
    // 2 is at -2 and index 3 at -6. Only Manufacture looks at isCorrectionY; Sale has its 0.25
    // lift in either case, and kinds without a case stand at the origin.
    const float y = 2.0f - h * static_cast<float>(index - 1);
    switch (type) {
        case FactoryType::Manufacture: return platform::Vector3(0, isCorrectionY ? y + 0.25f : y, 0);
        case FactoryType::Sale: return platform::Vector3(0, y + 0.25f, 0);
        case FactoryType::Pachinko: return platform::Vector3(-2.8f, y - 5.75f, 0);
        default: return platform::Vector3(0, 0, 0);
    }
}

void FactoryController::GenerateFactories(const std::string& worldKey) {
    FactoryTemplates::EnsureRegistered();
    ActorTemplates::EnsureInPool();
    const auto records = FactoryControllerRecords();
    if (!records) return;
    const std::vector<std::string> keys = records->GetFacKeys(worldKey, true);  // a copy: creation may refill it
    // The index advances only for factories that get a place. Keys without a row and locked
    // manufacture floors after the first take none, so the floors below close up.
    int index = 0;
    bool firstUnbought = true;
    for (const std::string& key : keys) {
        const Tessary::Table::TableFactoryData* row = Tables::Factory::Get(key);
        if (row == nullptr) continue;
        switch (row->factoryType()) {
            case FactoryType::Dismantle:
            case FactoryType::Produce:
            case FactoryType::Sale:
            case FactoryType::Pachinko: CreateFactory(*row, worldKey, index++); break;
            case FactoryType::Manufacture:
                if (records->IsActivation(key)) {
                    CreateFactory(*row, worldKey, index++);
                } else if (firstUnbought) {
                    // Only the first manufacture floor not yet activated is shown, as the one on
                    // offer. With dismantle, produce, one active floor, two locked floors and
                    // sale, the indexes run 0, 1, 2, 3, skipped, 4.
                    CreateFactory(*row, worldKey, index++);
                    firstUnbought = false;
                }
                break;
            default: throw std::out_of_range("factoryType");
        }
    }
    RefreshCamera();
    Tessary::EventStateManager::Send(EventName::World::FactoryGenerateComplete);
}

Factory* FactoryController::CreateFactory(const Tessary::Table::TableFactoryData& tblFac, const std::string& worldKey,
                                          int index) {
    const FactoryType type = tblFac.factoryType();
    const std::string& key = tblFac.Key();
    if (type == FactoryType::Produce) {
        // The dismantle factory makes the produce factory itself, so it must already be known to
        // the UnitManager: its key has to come earlier in the list, otherwise null is returned and
        // no produce factory appears.
        DismantleFactory* dismantle = UnitManager::In()->dismantleFactory().get();
        return dismantle != nullptr ? dismantle->GenerateProduceFactory(index, type, worldKey, key) : nullptr;
    }
    Factory* factory = ResourceManager::In()->GetInstance<Factory>(tblFac.prefabName(),
                                                                  ResourceManager::PATH_PREFAB_Factory,
                                                                  Holder());
    if (factory == nullptr) return nullptr;
    // The model goes in before Activate, so the factory already knows its row, index and world
    // when it is placed.
    factory->OnEnter(FactoryModelEx::Generate(factory, index, type, worldKey, key));
    factory->Activate(GetFactoryHeight(type, index, true));
    return factory;
}

void FactoryController::MoveContainer() {
    Tessary::GameStateManager::Send(EventName::World::MoveContainer);
    // Clearing the old handle before arming the next wait keeps a single timer running, even when
    // MoveContainer is called again from outside. The wait captures this, which is why the
    // destructor has to stop it.
    StopTick();
    moveContainerHandler =
        Tessary::Util::WaitSecond([this] { MoveContainer(); }, FacConfig::MoveTerm(), platform::Segment::Update);
}

void FactoryController::AddNewFactory(const std::string& worldKey) {
    const auto records = FactoryControllerRecords();
    if (!records) return;
    const std::optional<std::string> next = records->GetNextDeactiveFactory(worldKey);
    if (!next) return;
    const Tessary::Table::TableFactoryData* row = Tables::Factory::Get(*next);
    if (row == nullptr) return;
    const int insertIndex = GetNewFactoryInsertIndex();
    // The shift comes before the creation, so no two factories hold the same index. Sorting and
    // floor numbering follow once every index is final.
    PushFactories(insertIndex);
    CreateFactory(*row, worldKey, insertIndex);
    UnitManager::In()->SortFactory();
    UnitManager::In()->ResetFloors();
    RefreshCamera();
}

void FactoryController::PushFactories(int pushStartIdx) {
    const auto factories = UnitManager::In()->factories();  // a copy: a placement may run other code
    for (const auto& ref : factories) {
        Factory* factory = ref.get();
        const FactoryModel* model = factory != nullptr ? factory->factoryModel() : nullptr;
        // Factories above the insert point stay where they are. With an insert index of 4, sale
        // moves from 4 to 5 and pachinko from 5 to 6, which frees 4.
        if (model == nullptr || model->facIndex() < pushStartIdx) continue;
        const int index = model->facIndex() + 1;
        const FactoryType type = model->tblFac() != nullptr ? model->tblFac()->factoryType() : FactoryType::None;
        factory->Reposition(index, GetFactoryHeight(type, index, false));
    }
}

int FactoryController::GetNewFactoryInsertIndex() const {
    // The new floor takes over the sale floor's present index, so this must be read before
    // PushFactories changes it. Without a sale factory or its model the index is 0, and the whole
    // column moves down.
    const SaleFactory* sale = UnitManager::In()->saleFactory().get();
    const FactoryModel* model = sale != nullptr ? sale->factoryModel() : nullptr;
    return model != nullptr ? model->facIndex() : 0;
}
