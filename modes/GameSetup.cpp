/*
 * Wires the game together at start-up: the lower layers ask their questions through static
 * registries, and this code puts the concrete objects and functions behind them. Register runs the
 * whole sequence, from sorting layers and templates through tables, rules and world to scenes and
 * the callbacks that change scene. Much of what it hands over is a shared object or a lambda, so
 * the scene managers inside the lambdas are looked up only when a move is asked for. Doors is the
 * matching checklist, pairing a registry's name with a test of its present answer, so a
 * registration and its entry there need to be changed together.
 */
#include "modes/GameSetup.h"

#include <memory>
#include <typeinfo>

#include "flow/CachedIncome.h"
#include "flow/FlowNeighbours.h"
#include "flow/SceneChanges.h"
#include "Tessary/Event/EventParam.h"
#include "modes/EventReadyState.h"
#include "modes/GameSceneManager.h"
#include "modes/GameScenes.h"
#include "modes/LobbyReadyState.h"
#include "modes/MiniGameReadyState.h"
#include "modes/PoolSetup.h"
#include "rules/PlayNeighbours.h"
#include "flow/TitleNeighbours.h"
#include "events/PachinkoBoardLink.h"
#include "events/PachinkoPlayData.h"
#include "Tessary/Window/UIFader.h"
#include "platform/render/SortingLayer.h"
#include "rules/NoticeRecordReads.h"
#include "rules/OfflineTime.h"
#include "rules/ProgressRules.h"
#include "rules/ProgressionNeighbours.h"
#include "rules/RecordConditions.h"
#include "rules/RecordRules.h"
#include "rules/RewardNeighbours.h"
#include "rules/RewardRules.h"
#include "rules/GoldRushSeatPurchase.h"
#include "rules/ManagerSelectRequest.h"
#include "rules/RuleNeighbours.h"
#include "rules/TutorialNeighbours.h"
#include "rules/UITutorialView.h"
#include "rules/UnlockWorldLevels.h"
#include "services/QuestCompleteLog.h"
#include "services/RecordLog.h"
#include "services/StorePayments.h"
#include "services/StoreShopTableState.h"
#include "services/TutorialLog.h"
#include "services/LinkHelper.h"
#include "services/LocalPushManager.h"
#include "services/LocalPushReads.h"
#include "tables/ShopTableState.h"
#include "tables/TableNeighbours.h"
#include "tables/TablePlayerState.h"
#include "ui/RewardFlyIn.h"
#include "ui/ToastAlarmBanner.h"
#include "ui/ToastTemplates.h"
#include "ui/window/WindowTemplates.h"
#include "ui/UITool.h"
#include "ui/events/EventWorldEntry.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/LobbyProductFindHost.h"
#include "ui/lobby/UIPopupClasses.h"
#include "ui/progression/ProgressionScenes.h"
#include "ui/factory/ManagerSelectPopup.h"
#include "ui/hud/SaleHud.h"
#include "ui/hud/UnitHud.h"
#include "ui/hud/WorldHud.h"
#include "userdata/GameProgressRules.h"
#include "userdata/PlayerRecordNeighbours.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/RecordNeighbours.h"
#include "world/CameraNeighbours.h"
#include "world/CameraRegistrations.h"
#include "rules/IBackgroundController.h"
#include "rules/IFactoryController.h"
#include "world/ProductNeighbours.h"
#include "world/RegistryProfitUnits.h"
#include "world/RegistryTutorialWorld.h"
#include "rules/StatResearch.h"
#include "world/UnitConditionCounts.h"
#include "world/UnitNeighbours.h"
#include "world/WorldNeighbours.h"
#include "world/Rush.h"
#include "ui/hud/RushSlotMarkers.h"
#include "ui/SeqFlyIn.h"
#include "world/SequnceRewardObject.h"
#include "world/WorldLayer.h"

namespace {

// The factory world: the play states' entries, the cameras, what the conditions count, the research stats.
void RegisterWorld() {
    // No line of this function sets the PlayNeighbours or CameraNeighbours entries of Doors by
    // name. When one of those tests fails, start with the registration functions called here and
    // in Register, not with the single assignments below.
    WorldLayer::RegisterGame();
    CameraRegistrations::Register();
    // The objects from here on are made in place and no pointer to them is kept in this function,
    // so the registry that receives one decides how long it lives. Code that needs the object
    // later asks the registry for it.
    ProgressionNeighbours::registry(std::make_shared<UnitConditionCounts>());
    WorldNeighbours::profitUnits(std::make_shared<RegistryProfitUnits>());
    TutorialNeighbours::world(std::make_shared<RegistryTutorialWorld>());
    ProductNeighbours::findHost(std::make_shared<LobbyProductFindHost>());
    WorldNeighbours::hud(std::make_shared<UI::WorldHud>());
    UnitNeighbours::hud(std::make_shared<UI::UnitHud>());
    WorldNeighbours::saleHud(std::make_shared<UI::SaleHud>());
    // The manager popup is reached in two ways: as an object through UnitNeighbours, and through
    // its OpenForQuest function as the opener of ManagerSelectRequest. Doors tests the two
    // separately, so setting one does not satisfy the other.
    UnitNeighbours::managerPopup(std::make_shared<UI::ManagerSelectPopup>());
    ManagerSelectRequest::opener(&UI::ManagerSelectPopup::OpenForQuest);
    Rush::markers(std::make_shared<UI::RushSlotMarkers>());
    SequnceRewardObject::flyIn(std::make_shared<SeqFlyIn>());
    // Registering does not initialise the research stats. The lambda holds the Init call until the
    // initializer for Manager::StatResearch is run, and Doors asks only whether an initializer is
    // registered, not whether it has run.
    TitleNeighbours::initializer(TitleNeighbours::Manager::StatResearch, [] { StatResearch::In()->Init(); });
}

// The rules the records, the factory rules and the world read.
// The moves the next-world question and the mini-game's result start.
void RegisterProgressionScenes() {
    // The callback is taken by value so that it can be moved on into the scene change. The world
    // key is only read, to build the parameter the next state receives.
    ProgressionScenes::Register([](const std::string& worldKey, ProgressionScenes::Callback onChanged) {
        // The key travels as an event parameter: Create wraps the string, Share makes the result
        // passable, and MiniGameReadyState receives it with the change. The lobby move further
        // down passes no parameter, only the callback.
        GameSceneManager::Instance()->ChangeScene<MiniGameReadyState>(
            std::move(onChanged), Tessary::EventParam<>::Share(Tessary::EventParam<>::Create(worldKey)));
    });
    // The one move back into the lobby, for the progression screens and the layers below the modes (a coupon's
    // world, a loaded cloud copy).
    SceneChanges::Register([](SceneChanges::Callback onChanged) {
        // The manager is looked up inside the lambda, at the moment of the move, so registering
        // this needs no scene manager instance. The callback is moved, so it must not be used
        // after this line.
        GameSceneManager::Instance()->ChangeScene<LobbyReadyState>(std::move(onChanged));
    });
}

// Sets the rule objects one registry at a time, without reading any of them back, so no line here
// depends on the one before. RecordNeighbours::tables and RecordNeighbours::beltScrap, which Doors
// also tests, are not set in this function.
void RegisterRules() {
    RecordNeighbours::rules(std::make_shared<RecordRules>());
    RecordNeighbours::conditions(std::make_shared<RecordConditions>());
    // Takes the place of the plain GameProgressRules reads. A non-null answer therefore does not
    // show that this line has run, which is why the matching entry in Doors compares types.
    ProgressNeighbours::rules(std::make_shared<ProgressRules>());
    RuleNeighbours::unlocks(std::make_shared<UnlockWorldLevels>());
    RuleNeighbours::rushSeats(std::make_shared<GoldRushSeatPurchase>());
    RuleNeighbours::payments(std::make_shared<StorePayments>());
    WorldNeighbours::offline(std::make_shared<OfflineTime>());
    RewardNeighbours::income(std::make_shared<CachedIncome>());
    RewardInfo::rules(std::make_shared<RewardRules>());
    ProgressionNeighbours::noticeReads(std::make_shared<NoticeRecordReads>());
    RecordNeighbours::log(std::make_shared<RecordLog>());
    RewardNeighbours::questLog(std::make_shared<QuestCompleteLog>());
    RewardNeighbours::flyIn(std::make_shared<RewardFlyIn>());
    TutorialNeighbours::log(std::make_shared<TutorialLog>());
}

// The outside pages and the reminders' figures.
void RegisterServices() {
    // The title names a page by its enum value and never calls LinkHelper itself. The two tests
    // are independent, and a link that matches neither opens nothing, so a new Link value needs
    // its own line here.
    TitleNeighbours::linkOpener([](TitleNeighbours::Link link) {
        if (link == TitleNeighbours::Link::TermsOfService) LinkHelper::GoTermsOfService();
        if (link == TitleNeighbours::Link::PrivacyPolicy) LinkHelper::GoPrivacyPolicy();
    });
    PushNotifiaction::LocalPushManager::reads(std::make_shared<PushNotifiaction::LocalPushReads>());
}

// Turns a registry's raw pointer into a yes or no for Doors. Where a maker returns an owning
// object, the entry passes its get(): the temporary lives until the end of the full expression, so
// the pointer is still valid during the test, but it must not be kept.
template <class T>
bool Held(const T* answer) {
    return answer != nullptr;
}

// The tutorial view carries its presentation modules; without the view there are none.
bool TutorialModules() {
    // Fetched anew on each call, because the view belongs to the standing scene and a pointer from
    // an earlier call may be out of date.
    const UITutorialView* view = TutorialNeighbours::view();
    // The null test must come first, since the module fields are read through the view. All three
    // modules have to be set: a view with focus and finger but no dialog gives false.
    return view != nullptr && view->focus && view->finger && view->dialog;
}

}  // namespace

// The list is a function-local static, built on the first call, so the returned reference stays
// good for later callers.
const std::vector<std::string>& GameSetup::SortingLayers() {
    // The order is the draw order, back to front: "Default" is at index 0, "Fx" at 1, "UI_0" at 2
    // and "UI_6" at 8. GameScenes puts its covers on "UI_6" and relies on it being last, so a
    // layer added after it would sort over the loading overlay and the screen lock.
    static const std::vector<std::string> layers = {"Default", "Fx",   "UI_0", "UI_1", "UI_2",
                                                    "UI_3",    "UI_4", "UI_5", "UI_6"};
    return layers;
}

// Fills the registries from the general to the particular: layers and templates, then tables and
// records, then rules and world, then scenes and the moves between them. Doors can give its full
// answer only after this has run.
void GameSetup::Register() {
    // Goes first because the scenes and their canvases refer to sorting layers by name, as
    // GameScenes does with "UI_6".
    platform::SortingLayer::SetLayers(SortingLayers());
    Tessary::Window::UIFader::RegisterTemplate();
    ToastTemplates::EnsureRegistered();
    WindowTemplates::Register();
    PoolSetup::Register();
    UITool::alarmBanner(std::make_shared<ToastAlarmBanner>());
    TableNeighbours::Register();
    PlayerRecordNeighbours::Register();
    // Ownership passes to ShopTableState here, unlike the shared objects given to the other
    // registries.
    ShopTableState::Install(std::make_unique<StoreShopTableState>());  // cash prices from the store
    ProgressionNeighbours::RegisterGame();
    RegisterRules();
    RegisterWorld();
    GameScenes::Register();
    UIPopupClasses::Register();
    RegisterProgressionScenes();
    // The lobby or event scene's tutorial view, while that scene stands.
    TutorialNeighbours::view([]() -> UITutorialView* {
        // IsValid is asked before Instance, so outside a scene with a UIManager the answer is
        // null. As a result both tutorial view entries in Doors are false until such a scene
        // stands, even when Register has finished.
        return UIManager::IsValid() ? UIManager::Instance()->TutorialView() : nullptr;
    });
    RegisterServices();
    // The event entrance's way into the event world.
    EventWorldEntry::enter([] {
        // Neither a callback nor a parameter goes along, so the entrance is not told when the
        // change is done.
        GameSceneManager::Instance()->ChangeScene<EventReadyState>();
    });
    // The event worlds' pachinko board and its play record.
    WorldNeighbours::pachinkoBoard(std::make_shared<PachinkoBoardLink>());
    // The board and the play record are separate objects in separate registries, the world's and
    // the flow's, and Doors tests each by itself.
    FlowNeighbours::pachinkoPlayData(std::make_shared<PachinkoPlayData>());
}

// Each entry holds a name and a test without captures. The tests run when a caller invokes them,
// not when the list is built, so the same entry can be false before Register and true afterwards.
const std::vector<GameSetup::Door>& GameSetup::Doors() {
    using Manager = TitleNeighbours::Manager;
    using Stage = ProgressionNeighbours::Stage;
    // Built once and kept. Most tests only read a registry, but the two controller maker entries
    // really make a controller to see whether one comes back, so running them costs more than a
    // lookup.
    static const std::vector<Door> doors = {
        {"FlowNeighbours::soundTable", [] { return Held(FlowNeighbours::soundTable()); }},
        {"FlowNeighbours::spineTable", [] { return Held(FlowNeighbours::spineTable()); }},
        {"FlowNeighbours::rewardTable", [] { return Held(FlowNeighbours::rewardTable()); }},
        {"FlowNeighbours::playerState", [] { return Held(FlowNeighbours::playerState()); }},
        {"FlowNeighbours::userPropertyLog", [] { return Held(FlowNeighbours::userPropertyLog()); }},
        {"FlowNeighbours::pachinkoPlayData", [] { return Held(FlowNeighbours::pachinkoPlayData()); }},
        // Unregistered, the resource manager loads the atlases and skeletons of the manifests under data/.
        {"FlowNeighbours::presentationAssets", [] { return true; }},
        {"PlayNeighbours::factoryControllerMaker", [] { return Held(PlayNeighbours::MakeFactoryController().get()); }},
        {"PlayNeighbours::backgroundControllerMaker",
         [] { return Held(PlayNeighbours::MakeBackgroundController().get()); }},
        {"PlayNeighbours::unitRegistry", [] { return Held(PlayNeighbours::unitRegistry()); }},
        {"PlayNeighbours::hudRegistry", [] { return Held(PlayNeighbours::hudRegistry()); }},
        {"PlayNeighbours::cameraManager", [] { return Held(PlayNeighbours::cameraManager()); }},
        {"PlayNeighbours::tutorial", [] { return Held(PlayNeighbours::tutorial()); }},
        {"PlayNeighbours::unlocks", [] { return Held(PlayNeighbours::unlocks()); }},
        {"PlayNeighbours::worldRules", [] { return Held(PlayNeighbours::worldRules()); }},
        {"PlayNeighbours::discountPackage", [] { return Held(PlayNeighbours::discountPackage()); }},
        {"PlayNeighbours::offlineReward", [] { return Held(PlayNeighbours::offlineReward()); }},
        {"TitleNeighbours::playerStart", [] { return Held(TitleNeighbours::playerStart()); }},
        {"TitleNeighbours::initializer(CondiManager)",
         [] { return TitleNeighbours::IsRegistered(Manager::CondiManager); }},
        {"TitleNeighbours::initializer(UnlockManager)",
         [] { return TitleNeighbours::IsRegistered(Manager::UnlockManager); }},
        {"TitleNeighbours::initializer(CheatManager)",
         [] { return TitleNeighbours::IsRegistered(Manager::CheatManager); }},
        {"TitleNeighbours::initializer(StatResearch)",
         [] { return TitleNeighbours::IsRegistered(Manager::StatResearch); }},
        {"TitleNeighbours::inAppProductIds", [] { return TitleNeighbours::HasInAppProductIds(); }},
        {"TitleNeighbours::linkOpener", [] { return TitleNeighbours::HasLinkOpener(); }},
        {"LocalPushManager::reads", [] { return Held(PushNotifiaction::LocalPushManager::reads()); }},
        {"TablePlayerState", [] { return Held(TablePlayerState::Current()); }},
        {"ShopTableState", [] { return Held(ShopTableState::Current()); }},
        {"RecordNeighbours::tables", [] { return Held(RecordNeighbours::tables()); }},
        {"RecordNeighbours::rules", [] { return Held(RecordNeighbours::rules()); }},
        {"RecordNeighbours::conditions", [] { return Held(RecordNeighbours::conditions()); }},
        {"RecordNeighbours::log", [] { return Held(RecordNeighbours::log()); }},
        {"RecordNeighbours::beltScrap", [] { return Held(RecordNeighbours::beltScrap()); }},
        {"ProgressNeighbours::tables", [] { return Held(ProgressNeighbours::tables()); }},
        // The records' own plain reads answer until the rules above register: they know nothing of the world.
        {"ProgressNeighbours::rules",
         [] {
             // The pointer is tested before typeid, because typeid on a dereferenced null pointer
             // of a polymorphic type throws std::bad_typeid.
             const IProgressRules* rules = ProgressNeighbours::rules();
             // typeid compares the exact dynamic type, so ProgressRules passes even if it derives
             // from GameProgressRules; only the plain class itself counts as unregistered.
             return rules != nullptr && typeid(*rules) != typeid(GameProgressRules);
         }},
        {"ProgressionNeighbours::consumer(Quest)", [] { return Held(ProgressionNeighbours::consumer(Stage::Quest)); }},
        {"ProgressionNeighbours::consumer(Unlock)",
         [] { return Held(ProgressionNeighbours::consumer(Stage::Unlock)); }},
        {"ProgressionNeighbours::consumer(Tutorial)",
         [] { return Held(ProgressionNeighbours::consumer(Stage::Tutorial)); }},
        {"ProgressionNeighbours::registry", [] { return Held(ProgressionNeighbours::registry()); }},
        {"ProgressionNeighbours::rewardGrant", [] { return Held(ProgressionNeighbours::rewardGrant()); }},
        {"ProgressionNeighbours::noticeReads",
         [] {
             // This registry answers with a reference, so there is no null to test and the type
             // has to tell whether the registration took place.
             const INoticeReads& reads = ProgressionNeighbours::noticeReads();
             // The match is exact: a class derived from NoticeRecordReads would give false, so
             // replacing the registered class means changing this line too.
             return typeid(reads) == typeid(NoticeRecordReads);
         }},
        {"ProgressionNeighbours::tutorialReads", [] { return Held(ProgressionNeighbours::tutorialReads()); }},
        {"RuleNeighbours::unlocks", [] { return Held(RuleNeighbours::unlocks()); }},
        {"RuleNeighbours::rushSeats", [] { return Held(RuleNeighbours::rushSeats()); }},
        {"RuleNeighbours::payments", [] { return Held(RuleNeighbours::payments()); }},
        {"RewardNeighbours::income", [] { return Held(RewardNeighbours::income()); }},
        {"RewardInfo::rules", [] { return Held(RewardInfo::rules()); }},
        {"RewardNeighbours::flyIn", [] { return Held(RewardNeighbours::flyIn()); }},
        {"RewardNeighbours::questBallBonus", [] { return Held(RewardNeighbours::questBallBonus()); }},
        {"RewardNeighbours::questLog", [] { return Held(RewardNeighbours::questLog()); }},
        {"TutorialNeighbours::view", [] { return Held(TutorialNeighbours::view()); }},
        {"TutorialNeighbours::view modules", &TutorialModules},
        {"TutorialNeighbours::world", [] { return Held(TutorialNeighbours::world()); }},
        {"TutorialNeighbours::log", [] { return Held(TutorialNeighbours::log()); }},
        {"EventWorldEntry::enter", [] { return EventWorldEntry::IsRegistered(); }},
        {"UITool::alarmBanner", [] { return Held(UITool::alarmBanner()); }},
        {"ProgressionScenes", [] { return ProgressionScenes::IsRegistered(); }},
        {"SceneChanges", [] { return SceneChanges::IsRegistered(); }},
        {"WorldNeighbours::hud", [] { return Held(WorldNeighbours::hud()); }},
        {"WorldNeighbours::unlocks", [] { return Held(WorldNeighbours::unlocks()); }},
        {"WorldNeighbours::camera", [] { return Held(WorldNeighbours::camera()); }},
        {"WorldNeighbours::offline", [] { return Held(WorldNeighbours::offline()); }},
        {"WorldNeighbours::pachinkoBoard", [] { return Held(WorldNeighbours::pachinkoBoard()); }},
        {"WorldNeighbours::profitUnits", [] { return Held(WorldNeighbours::profitUnits()); }},
        {"WorldNeighbours::saleHud", [] { return Held(WorldNeighbours::saleHud()); }},
        {"UnitNeighbours::hud", [] { return Held(UnitNeighbours::hud()); }},
        {"UnitNeighbours::productSpawner", [] { return Held(UnitNeighbours::productSpawner()); }},
        {"UnitNeighbours::managerPopup", [] { return Held(UnitNeighbours::managerPopup()); }},
        {"ManagerSelectRequest::opener", [] { return ManagerSelectRequest::HasOpener(); }},
        {"Rush::markers", [] { return Rush::markers() != nullptr; }},
        {"SequnceRewardObject::flyIn", [] { return SequnceRewardObject::flyIn() != nullptr; }},
        {"ProductNeighbours::findHost", [] { return Held(ProductNeighbours::findHost()); }},
        {"CameraNeighbours::column", [] { return Held(CameraNeighbours::column()); }},
    };
    return doors;
}

// The list is empty, so a caller looping over it does nothing. It has the same form as Doors, a
// static returned by reference.
const std::vector<std::string>& GameSetup::Unanswered() {
    static const std::vector<std::string> waiting = {
    };
    return waiting;
}
