/*
 * Gives a world its life cycle as a sub-state: SetParams resets it and makes the factory
 * controller, OnEnter launches the derived class's WorldStartCo, OnUpdate works only while the
 * state is run, and OnExit stops the routines and takes the world down. A message goes to
 * HandleEvent, then to the units, and may then mark cached data dirty. The remaining methods are
 * steps for the start-up routine; where a neighbour is absent they report it through Missing or do
 * nothing, so the routine can carry on.
 */
#include "flow/WorldStateBase.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Util/Util.h"
#include "flow/CachedDataManager.h"
#include "flow/FlowNeighbours.h"
#include "flow/IPlayerState.h"
#include "flow/PlayNeighbours.h"
#include "flow/PoolManager.h"
#include "flow/RuntimeDataManager.h"
#include "flow/SoundManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Timing.h"
#include "rules/CondiManager.h"
#include "rules/IOfflineReward.h"
#include "rules/ITutorialFlow.h"
#include "rules/IUnlockFlow.h"
#include "rules/Offline.h"
#include "rules/QuestManager.h"
#include "ui/hud/IHudRegistry.h"
#include "ui/lobby/UIManager.h"
#include "userdata/Quests.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "world/IFactoryController.h"
#include "world/IUnitRegistry.h"

WorldStateBase::WorldStateBase() = default;
WorldStateBase::~WorldStateBase() = default;

void WorldStateBase::SetParams(Tessary::IEventParamPtr stateParams) {
    BaseGameSubStateT::SetParams(stateParams);
    // worldKey() reads the model, so the model needs its parameters before OnEnter asks for the
    // key.
    EnsureModel()->SetParams(stateParams);
    // The same object can be given new parameters: it waits in idle until the start routine sets
    // run, and an absent neighbour may be logged again.
    state = State::idle;
    missing_.clear();
    facCon = PlayNeighbours::MakeFactoryController();
    if (!facCon) Missing("factory controller");
}

void WorldStateBase::OnEnter() {
    BaseGameSubStateT::OnEnter();
    if (View() == nullptr) LogEx::E(Log::App, "The world scene carries no WorldView; the world runs on its model");
    if (facCon) facCon->OnEnter();
    OnEnterController();
    if (IUnitRegistry* units = PlayNeighbours::unitRegistry()) {
        units->OnEnter();
    } else {
        Missing("unit registry");
    }
    // Set before the start routine is launched, so the quest manager already points at this world
    // when that routine runs.
    QuestManager::In()->curWorld = worldKey();
    // The handle is kept so that OnExit can stop a start-up that is still waiting on a popup or a
    // tutorial.
    worldStartHandler = platform::Timing::RunCoroutine(WorldStartCo());
    // Holds while the world is being built; WorldStartCo switches to the Unpaused and World
    // snapshots once the factories are in place.
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSnapShot(SoundManager::SNAPSHOT_EXIT);
}

void WorldStateBase::OnExit() {
    if (ITutorialFlow* tutorial = PlayNeighbours::tutorial()) tutorial->OnExitWorld();
    if (IPlayerState* player = FlowNeighbours::playerState()) player->RestoreProductToScrap();
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBgm();
    if (Owner != nullptr) Owner->RemoveSubStateImmediately<SubState::Offline>();
    OnExitController();
    if (facCon) facCon->OnExit();
    // Neither routine may run on after the exit: the start-up would go on opening popups, and the
    // pending offer would use a state that has been left.
    if (worldStartHandler.IsRunning()) platform::Timing::KillCoroutines(worldStartHandler);
    if (offlinePop_.IsRunning()) platform::Timing::KillCoroutines(offlinePop_);
    PoolManager::OnExit();
    if (IUnitRegistry* units = PlayNeighbours::unitRegistry()) units->OnExit();
    BaseGameSubStateT::OnExit();
}

void WorldStateBase::OnUpdate() {
    BaseGameSubStateT::OnUpdate();
    // In idle and exit neither units nor HUD are processed, though the base update above still
    // runs.
    if (state != State::run) return;
    if (IUnitRegistry* units = PlayNeighbours::unitRegistry()) units->Process();
    if (IHudRegistry* hud = PlayNeighbours::hudRegistry()) hud->Process();
}

namespace {

// The world's messages after which the line produces or earns differently: factory level-ups and purchases, staff
// slots, managers placed, taken off or levelled, pets, factory packages.
bool ChangesIncome(const std::string& name) {
    for (const char* changing :
         {EventName::World::FactoryLvUp, EventName::World::BuyFactory, EventName::World::SpawnStaff,
          EventName::World::SpawnManager, EventName::World::RemoveManager, EventName::UI::ManagerLvUp,
          EventName::UI::PetLvUp, EventName::World::PlacementPet, EventName::World::BuyFactoryPackage}) {
        if (name == changing) return true;
    }
    return false;
}

}  // namespace

// A message that HandleEvent takes is still passed on. BuyFactory, for example, first adds the
// factory, then reaches the units, then marks the cached data dirty.
void WorldStateBase::OnEvent(Tessary::EventMessage* msg) {
    BaseGameSubStateT::OnEvent(msg);
    if (msg == nullptr) return;
    (void)HandleEvent(msg);
    if (IUnitRegistry* units = PlayNeighbours::unitRegistry()) units->OnEvent(msg);
    // After the units took the change in, so the next read of the estimate sees their new stats.
    if (!ChangesIncome(msg->Msg)) return;
    if (CachedDataManager* cached = CachedDataManager::In()) cached->SetDirty();
}

bool WorldStateBase::HandleEvent(Tessary::EventMessage* msg) {
    const std::string& name = msg->Msg;
    if (name == EventName::World::BuyFactory) {
        if (facCon) facCon->AddNewFactory(worldKey());
    } else if (name == EventName::World::OnStopFacotry) {
        // Stops the processing in OnUpdate and turns down later offline offers, while the
        // sub-state itself stays entered until OnExit.
        state = State::exit;
    } else if (name == EventName::Offline::ActivatedApp) {
        OnActivatedApp();
    } else {
        return false;
    }
    return true;
}

// Coming back to the game offers the offline reward a second later. One offer is pending at a time, and it is
// asked again when it is due, since the world may have stopped or the popup opened meanwhile.
void WorldStateBase::OnActivatedApp() {
    if (state != State::run || offlinePop_.IsRunning() || !IsOfflineRewardRcvable()) return;
    offlinePop_ = Tessary::Util::WaitSecond(
        [this] {
            if (state != State::run || !IsOfflineRewardRcvable()) return;
            // The empty callback means nobody waits for this popup to close, unlike the one in
            // WorldStartCo.
            if (IOfflineReward* offline = PlayNeighbours::offlineReward()) offline->PopOfflineReward(worldKey(), {});
        },
        1.0f, platform::Segment::Update);
}

// Searches the scene by type. Without a WorldView the result is null, which OnEnter logs before
// the world goes on with its model alone.
WorldView* WorldStateBase::GetView() { return platform::Object::FindObjectOfType<WorldView>(); }

const std::string& WorldStateBase::worldKey() const {
    // A static string, so the returned reference stays valid when there is no model.
    static const std::string none;
    return Model() != nullptr ? Model()->worldKey : none;
}

void WorldStateBase::LockScreen(bool isLock) const {
    if (UIManager* ui = UIManager::Instance()) ui->ToggleScrenLock(isLock);
}

void WorldStateBase::ArriveOrRefill(bool isNewWorld) const {
    if (isNewWorld) {
        // This clears the new-world mark, so a caller that needs it later has to read it before
        // calling here.
        User::OnArrivedNewWorld(worldKey());
        // Sent after the user data has changed, so listeners that read it find the arrival
        // recorded.
        Tessary::UIStateManager::Send(EventName::UI::OnArrivedNewWorld);
    } else if (UserData::UserDataCore* core = User::data(); core != nullptr && core->quests()) {
        core->quests()->RefillQuest(worldKey());
    }
}

void WorldStateBase::EnterWorldCondition() {
    CondiManager* conditions = CondiManager::In();
    if (conditions == nullptr) {
        Missing("condition manager");
        return;
    }
    conditions->EnterWorld(worldKey());
}

platform::Coroutine WorldStateBase::StartUnlockDisplay() {
    IUnlockFlow* unlocks = PlayNeighbours::unlocks();
    if (unlocks == nullptr) {
        Missing("unlock manager");
        // The caller takes this default handle as a display that is not running and goes straight
        // on.
        return {};
    }
    return platform::Timing::RunCoroutine(unlocks->UnlockDisplayCo(UnlockDisplayState::WorldEnter));
}

void WorldStateBase::AddOfflineState() {
    if (Owner == nullptr) return;
    (void)Owner->AddSubStateImmediately<SubState::Offline>(
        Tessary::EventParam<>::Share(Tessary::EventParam<>::Create(worldKey())));
}

bool WorldStateBase::IsOfflineRewardRcvable() {
    IOfflineReward* offline = PlayNeighbours::offlineReward();
    if (offline == nullptr) {
        Missing("offline reward");
        return false;
    }
    // Asked anew on each call, because the answer can change between scheduling an offer and
    // showing it.
    return offline->IsOfflineRewardRcvable(worldKey());
}

bool WorldStateBase::IsTutorialPlaying() {
    ITutorialFlow* tutorial = PlayNeighbours::tutorial();
    if (tutorial == nullptr) {
        Missing("tutorial manager");
        // Answering false lets the start-up's tutorial waits end at once instead of holding the
        // world for a tutorial that cannot play.
        return false;
    }
    return tutorial->isPlaying();
}

void WorldStateBase::Save() const { (void)User::Save(); }

void WorldStateBase::Missing(const char* what) {
    // insert tells whether the name is new. Without a tutorial manager both tutorial waits of a
    // start-up come here, yet the warning appears once; SetParams empties the set for the next
    // entry.
    if (!missing_.insert(what).second) return;
    LogEx::W(Log::App, std::string("No ") + what + " is registered; the world offers nothing of it");
}
