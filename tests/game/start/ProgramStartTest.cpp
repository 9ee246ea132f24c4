/*
 * Starts the whole program in the test process, drives it frame by frame into the first world and
 * then inspects the live singletons, the save file and the captured log. The fixture launches
 * before each test and shuts down after it; a restart reuses the same run object, so the second
 * launch finds the files the first one left. Apart from the last test, which looks only at what
 * the launch itself registers, each test has to reach the running world before it touches the
 * units, the HUD or the user data. Log lines serve as evidence too: errors and warnings about
 * unregistered neighbours are collected as text and compared with an empty list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Seq/SeqProc.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/CachedDataManager.h"
#include "flow/IIncomeEstimate.h"
#include "flow/IRewardIncome.h"
#include "kinds/Contents.h"
#include "kinds/FactoryType.h"
#include "modes/GameSetup.h"
#include "modes/LobbyRunState.h"
#include "modes/WorldState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/SortingLayer.h"
#include "platform/storage/SaveFile.h"
#include "rules/Logic_Factory.h"
#include "rules/RewardNeighbours.h"
#include "support/ProgramRun.h"
#include "tables/Factory.h"
#include "tables/Managers.h"
#include "ui/hud/HUD.h"
#include "ui/hud/HUDManager.h"
#include "ui/lobby/UILobbyRunState.h"
#include "userdata/Asset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/IProgressRules.h"
#include "userdata/IRecordRules.h"
#include "userdata/ManagerInfo.h"
#include "userdata/PlayInfo.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/RecordNeighbours.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "world/DismantleFactory.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/ManufactureFactory.h"
#include "world/ProduceFactory.h"
#include "world/ProduceFactoryModel.h"
#include "world/ProfitPerSec.h"
#include "world/UnitManager.h"

namespace {

// Seconds per frame at 60 frames a second, used both by the run and by the frames stepped by hand.
constexpr double START_FRAME = 1.0 / 60.0;
// The world a new player has to arrive in, and the one whose factory keys are read below.
constexpr const char* START_WORLD = "World_1_1";

// The program started as app/main.cpp starts it; each launch is a fresh run of the process on the same folder.
class ProgramStartTest : public ::testing::Test {
protected:
    void SetUp() override { run.Launch(); }
    void TearDown() override { Shutdown(); }

    // The files stay where the test looks for them after the run.
    void Shutdown() {
        // The two folders are set after the shutdown, so they are what a later file lookup finds
        // whatever the shutdown did to them.
        run.Shutdown();
        platform::Application::SetHome(run.home.folder);
        platform::SaveFile::SetFolder(run.saves.path());
    }
    void Restart() {
        Shutdown();
        run.Launch();
    }
    // Returns void because ASSERT_TRUE can only stand in a function that returns nothing.
    void ReachRunningWorld() {
        ASSERT_TRUE(run.ReachRunningWorld()) << Said();
        // Lets two frames pass, about 33 ms of game time, so the checks see a world that has been
        // stepped and not one just entered.
        run.engine->StepFrames(2, START_FRAME);
    }

    static Tessary::GameStateManager* Game() { return Tessary::GameStateManager::Instance(); }
    static bool SaveFileWritten() { return platform::SaveFile::Exists(GameConfig::Instance()->UserDataFileName); }

    // Gives the lines themselves and not a count, so that comparing with an empty list prints what
    // was logged.
    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        for (const auto& line : run.log->Lines()) {
            if (line.level == platform::LogLevel::Error) lines.push_back(line.text);
        }
        return lines;
    }
    // The warnings of neighbours that nothing registers yet, each said once per world entry.
    std::vector<std::string> Unanswered() const {
        std::vector<std::string> lines;
        for (const auto& line : run.log->Lines()) {
            // Picked out by the word "registered" in the text. A warning reworded without it would
            // no longer be found here.
            if (line.level == platform::LogLevel::Warning && line.text.find("registered") != std::string::npos)
                lines.push_back(line.text);
        }
        return lines;
    }
    std::string Said() const {
        // The title's sequence object may be gone by the time this is called; the step then reads
        // -1.
        const auto* sequence = platform::Object::FindObjectOfType<Tessary::SeqProc>();
        std::string all = "title step " + std::to_string(sequence ? sequence->currentStep() : -1) + ", scene " +
                          platform::SceneManager::GetActiveScene()->name() + "\n";
        // Lines of every level go in, since a run that got stuck may have logged no error.
        for (const auto& line : run.log->Lines()) all += line.text + "\n";
        return all;
    }

    // Scrap enough for the produce factory, and frames until products are on the belts.
    void PutProductsOnTheBelts() {
        // Needs a running world, as the model is reached through the unit registry.
        const ProduceFactoryModel* produce = ProduceModel();
        ASSERT_NE(produce, nullptr);
        User::data()->asset()->Set(produce->GetScrapAssetKind(), 1000);
        // Two products at least, so that the scrap given back for them can be told from a flat
        // amount given back once.
        ASSERT_TRUE(run.RunUntil([] { return LiveProducts() >= 2; })) << Said();
    }
    static const ProduceFactoryModel* ProduceModel() {
        const ProduceFactory* produce = UnitManager::In()->produceFactory().get();
        return produce != nullptr ? produce->Model() : nullptr;
    }
    static int LiveProducts() {
        int live = 0;
        // The list can hold references whose object is already gone. They read as null and are
        // left out, so its size alone may be too high.
        for (const auto& ref : UnitManager::In()->products()) live += ref.get() != nullptr ? 1 : 0;
        return live;
    }
    static int Scrap(AssetKind kind) { return User::data()->asset()->Get(kind); }
    // The scrap the save file holds, read by a run that loads no scene.
    int SavedScrap(AssetKind kind) {
        // The shutdown comes first so that the quit gets to write its save, and the new launch
        // then reads that file back. The world of the earlier run is gone afterwards, so callers
        // work out their expected amount before calling this.
        Shutdown();
        run.Launch();
        User::Init();
        EXPECT_TRUE(User::Open());
        return Scrap(kind);
    }

    testsupport::ProgramRun run{START_FRAME};
};

TEST_F(ProgramStartTest, AFreshPlayerGoesFromIntroThroughTheTitleIntoTheRunningMainWorld) {
    // Makes sure the folder starts without a save; otherwise the run would take the path of a
    // returning player and the terms check would mean nothing.
    ASSERT_FALSE(SaveFileWritten());
    ReachRunningWorld();
    EXPECT_TRUE(run.termsAsked);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Lobby");
    // The cast gives null for a UI state of another class, so this checks the kind of state and
    // not just that there is one.
    EXPECT_NE(dynamic_cast<UILobbyRunState*>(Tessary::UIStateManager::Instance()->GetCurState()), nullptr);
    EXPECT_EQ(Game()->GetSubState<WorldState>()->worldKey(), START_WORLD);
    EXPECT_FALSE(User::data()->world()->IsNewWorld(START_WORLD));  // arrived, and the mark cleared
    // The column of the first world stands: the factory units joined the registry.
    EXPECT_NE(Game()->GetSubState<WorldState>()->facCon, nullptr);
    ASSERT_TRUE(UnitManager::HasInstance());
    EXPECT_FALSE(UnitManager::In()->factories().empty());
    EXPECT_NE(UnitManager::In()->junk(), nullptr);  // the dismantle floor's junk is in the world
    // Each floor's stat set is computed from its rows: none reads the neutral 0.
    for (const auto& ref : UnitManager::In()->factories()) {
        // Stops before the dereference below if a unit has already gone.
        ASSERT_NE(ref.get(), nullptr);
        EXPECT_GT(ref->factoryModel()->GetMainStat(), Tessary::BigNum(0.0)) << ref->key();
    }
    // Checked while the program still runs, so the file must have been written before any quit.
    EXPECT_TRUE(SaveFileWritten());
    // The records' questions to the rules above them are answered (an unanswered one raises).
    EXPECT_NO_THROW((void)ProgressNeighbours::Rules().GetResearchPointProfit());
    EXPECT_NO_THROW((void)ProgressNeighbours::Rules().PickDailyManagers(WorldType::Main));
    EXPECT_NO_THROW((void)RecordNeighbours::Rules().GetEventPassState());
    // The income estimate of the running world reaches the records and the reward rules.
    const Tessary::BigNum income = CachedDataManager::In()->GetProfitPerSec();
    // Without this, the equalities below could be met by zeros on both sides.
    EXPECT_GT(income, Tessary::BigNum(0.0));
    // Compared for exact equality with no frame stepped in between: each door has to pass on the
    // very figure the cache gave.
    EXPECT_EQ(ProgressNeighbours::Rules().GetProfitPerSec(), income);
    ASSERT_NE(RewardNeighbours::income(), nullptr);
    EXPECT_EQ(RewardNeighbours::income()->GetProfitPerSec(), income);
    EXPECT_EQ(Errors(), std::vector<std::string>{}) << Said();
    EXPECT_EQ(Unanswered(), std::vector<std::string>{}) << Said();
}

TEST_F(ProgramStartTest, AFreshLobbyHangsAnInfoPanelOverEveryBoughtFloorAndItsMoneyOverTheSaleFloor) {
    ReachRunningWorld();
    ASSERT_NE(HUDManager::In(), nullptr);
    // A kind that no element has reads as 0, because operator[] adds a missing entry with a zero
    // count.
    std::map<UI::HUD::Kind, int> shown;
    HUDManager::In()->DoAll([&shown](IHudElement& hud) { ++shown[static_cast<UI::HUD::Kind>(hud.kind())]; });
    int bought = 0;
    int sale = 0;
    for (const auto& ref : UnitManager::In()->factories()) {
        const FactoryType type = ref->factoryModel()->tblFac()->factoryType();
        const bool active = User::data()->facInfo()->IsActivation(ref->key());
        // The conditions add 0 or 1. An active Sale floor counts in both sums, an active Produce
        // floor in neither: with one active floor each of Produce, Dismantle and Sale, bought is 2
        // and sale is 1.
        bought += type != FactoryType::Produce && active;
        sale += type == FactoryType::Sale && active;
    }
    // Keeps the next check from passing with no panels over no floors.
    EXPECT_GT(bought, 0);
    EXPECT_EQ(shown[UI::HUD::Kind::FactoryInfo], bought);
    // The sale floor's packer counter and its truck's load bar.
    EXPECT_GT(sale, 0);
    EXPECT_EQ(shown[UI::HUD::Kind::PackerMoney], sale);
    // A lower bound only, so more bars of this kind than there are sale floors are accepted.
    EXPECT_GE(shown[UI::HUD::Kind::TruckMoneyBar], sale);
    EXPECT_EQ(Errors(), std::vector<std::string>{}) << Said();
}

TEST_F(ProgramStartTest, ARestartOnTheSameFolderArrivesAgainAsAReturningPlayer) {
    ReachRunningWorld();
    // Taken before the restart, as the registry asked later belongs to the second run.
    const size_t factories = UnitManager::In()->factories().size();
    ASSERT_GT(factories, 0u);
    Restart();
    // The flag sits in the run object, which outlives the restart, and the first arrival may have
    // set it. Clearing it makes the check below speak for the second arrival alone.
    run.termsAsked = false;
    ReachRunningWorld();
    EXPECT_FALSE(run.termsAsked);
    EXPECT_EQ(Game()->GetSubState<WorldState>()->worldKey(), START_WORLD);
    EXPECT_EQ(UnitManager::In()->factories().size(), factories);  // the same column, from the saved records
    EXPECT_EQ(Errors(), std::vector<std::string>{}) << Said();
    // A returning player is offered the offline earnings; only the tutorial is still unanswered.
    EXPECT_EQ(Unanswered(), std::vector<std::string>{}) << Said();
}

TEST_F(ProgramStartTest, WithoutAnyNetworkAnswerThePlayerReachesTheLobbyAfterOneClosedNoticeAndReturns) {
    // The offline path has its own driver, which also closes the notice and counts it.
    ASSERT_TRUE(run.ReachRunningWorldOffline()) << Said();
    EXPECT_EQ(run.noticesClosed, 1);
    EXPECT_TRUE(run.termsAsked);
    EXPECT_EQ(Game()->GetSubState<WorldState>()->worldKey(), START_WORLD);
    EXPECT_TRUE(SaveFileWritten());
    EXPECT_EQ(Errors(), std::vector<std::string>{}) << Said();

    Restart();
    run.termsAsked = false;
    // Set back to zero so that the count of 1 below is the second run's own notice and not a
    // running total.
    run.noticesClosed = 0;
    ASSERT_TRUE(run.ReachRunningWorldOffline()) << Said();
    EXPECT_EQ(run.noticesClosed, 1);
    EXPECT_FALSE(run.termsAsked);  // the returning player agreed before
    // Shows that the records of the offline run were saved and read back, not merely that the
    // lobby opened.
    EXPECT_FALSE(User::data()->world()->IsFirst(WorldType::Main));
    EXPECT_EQ(Game()->GetSubState<WorldState>()->worldKey(), START_WORLD);
}

TEST_F(ProgramStartTest, ProductsOnTheBeltsAtQuitAreSavedAsTheScrapTheyWereMadeOf) {
    ReachRunningWorld();
    PutProductsOnTheBelts();
    const AssetKind kind = ProduceModel()->GetScrapAssetKind();
    // Each live product counts for the scrap it took to make. With 990 scrap left, 2 products and
    // 5 scrap per product, 990 + 2 * 5 = 1000 is expected. No frame may run between this line and
    // the quit, or the amounts could shift.
    const int expected = Scrap(kind) + LiveProducts() * ProduceModel()->reqCount();
    EXPECT_EQ(SavedScrap(kind), expected);
}

TEST_F(ProgramStartTest, LeavingTheWorldReturnsItsProductsOnceAndTheQuitAfterAddsNothing) {
    ReachRunningWorld();
    PutProductsOnTheBelts();
    const AssetKind kind = ProduceModel()->GetScrapAssetKind();
    const int expected = Scrap(kind) + LiveProducts() * ProduceModel()->reqCount();
    // The scrap kind and the expected sum are read before this line, because both need the units
    // that leave with the world.
    Game()->RemoveSubStateImmediately<WorldState>();
    // Read at once, without a frame in between, so the return has to happen during the removal
    // itself.
    EXPECT_EQ(Scrap(kind), expected);
    ASSERT_TRUE(User::Save());
    // The quit inside this call is the second chance to give the scrap back. In the example of 990
    // plus 10, a second return would save 1010 and not 1000.
    EXPECT_EQ(SavedScrap(kind), expected);
}

// Each change of the line marks the cached income estimate, so that its next read is of the changed line.
TEST_F(ProgramStartTest, EveryChangeOfTheLineMarksTheIncomeEstimate) {
    ReachRunningWorld();
    UserData::UserDataCore& core = *User::data();
    const auto facs = core.facInfo();
    const std::string fac = UnitManager::In()->dismantleFactory()->key();
    std::string man;
    for (const std::string& key : Tables::Managers::GetManagers(WorldType::Main)) {
        // There is no break, so the last matching manager is the one used.
        if (Tables::Managers::GetManagerFacType(key) == FactoryType::Dismantle) man = key;
    }
    ASSERT_FALSE(man.empty());
    User::AddManager(man, 1, Contents::Shop);
    // The placement below uses slot 0, so one slot has to be open; a floor that already has one is
    // left as it is.
    if (facs->GetManagerSlotCount(fac) == 0) facs->ExpendManagerSlot(fac);
    std::string next;
    for (const std::string& key : facs->GetFacKeys(START_WORLD, true)) {
        // Takes the first key not yet active, so the purchase below is a real change.
        if (next.empty() && !facs->IsActivation(key)) next = key;
    }
    ASSERT_FALSE(next.empty());
    std::string staffed;  // a floor with a staff slot still to open
    for (const auto& ref : UnitManager::In()->manufactureFactories()) {
        const std::string& key = ref->key();
        // Takes the first floor below its maximum, as a full one would have no slot left to open.
        if (staffed.empty() && facs->GetStaffSlotCount(key) < Tables::Factory::GetStaffSlotCountMax(key)) staffed = key;
    }
    ASSERT_FALSE(staffed.empty());

    using Tessary::GameStateManager;
    // The order matters, since all changes act on one world: the manager is placed before it is
    // levelled up, and removed before the auto-assignment needs a free slot. Where a record
    // changes, it does so before its message is sent. The last three entries send only a message,
    // so the message alone has to mark the estimate, while the auto-assignment sends none here and
    // has to cause the mark from within.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"factory level-up", [&] { facs->LvUp(fac, 1); GameStateManager::Send("FactoryLvUp", fac); }},
        {"factory purchase", [&] { facs->Activate(next); GameStateManager::Send("BuyFactory", next); }},
        {"staff slot", [&] { facs->ExpendStaffSlot(staffed); GameStateManager::Send("SpawnStaff", staffed); }},
        {"placement", [&] { facs->PlaceManager(fac, 0, man); GameStateManager::Send("SpawnManager", fac, man, 0); }},
        {"manager level-up", [&] { core.manInfo()->AddLv(man, 1); GameStateManager::Send("ManagerLvUp", man); }},
        {"removal", [&] { facs->RemoveManager(fac, 0); GameStateManager::Send("RemoveManager", fac, man); }},
        {"auto-assignment", [&] { Logic_Factory::AutoEquipManagers(WorldType::Main, fac); }},
        {"pet level-up", [] { GameStateManager::Send("PetLvUp"); }},
        {"pet placement", [] { GameStateManager::Send("PlacementPet"); }},
        {"factory package", [] { GameStateManager::Send("BuyFactoryPackage"); }},
    };
    IIncomeEstimate& estimate = *CachedDataManager::In()->profitPerSec;
    for (const auto& [what, change] : changes) {
        (void)estimate.value();
        // Reading the value has to clear the mark first. Otherwise the mark left by one change
        // would pass for that of the next.
        ASSERT_FALSE(estimate.IsDirty()) << what;
        change();
        EXPECT_TRUE(estimate.IsDirty()) << what;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{}) << Said();
}

// The registration says who answers each narrow door; one left unanswered must be listed as waiting for what
// will answer it, and one listed must still be unanswered, so that the list shrinks as the answers land.
TEST_F(ProgramStartTest, EveryDoorTheProgramReachesIsAnsweredOrListedAsWaiting) {
    ReachRunningWorld();
    const std::vector<std::string>& waiting = GameSetup::Unanswered();
    std::vector<std::string> known;
    for (const GameSetup::Door& door : GameSetup::Doors()) {
        // Kept for the check in the other direction after the loop.
        known.emplace_back(door.name);
        const bool listed = std::find(waiting.begin(), waiting.end(), door.name) != waiting.end();
        // Both directions fail: a listed door that has an answer, and an unlisted one that has
        // none.
        if (listed) {
            EXPECT_FALSE(door.answered()) << door.name << " is answered now: take it off the waiting list";
        } else {
            EXPECT_TRUE(door.answered()) << door.name << " is unanswered, or answered by a fallback that does nothing";
        }
    }
    // A misspelt or outdated entry matches no door, so the loop above would pass over it in
    // silence.
    for (const std::string& name : waiting)
        EXPECT_NE(std::find(known.begin(), known.end(), name), known.end()) << name << " names no door";
}

}  // namespace

namespace {

TEST_F(ProgramStartTest, TheStartRegistersTheSortingLayersInOrderAndTheFaderTemplate) {
    run.Launch();
    const std::vector<std::string> expected = {"Default", "Fx",   "UI_0", "UI_1", "UI_2",
                                               "UI_3",    "UI_4", "UI_5", "UI_6"};
    // The whole list is compared, so a missing, extra, repeated or moved layer fails.
    EXPECT_EQ(platform::SortingLayer::layers(), expected);
    // The value is the layer's position in the list counted from 0: Default is 0, Fx is 1, UI_0 is
    // 2 and so UI_6 is 8.
    EXPECT_EQ(platform::SortingLayer::GetLayerValueFromName("UI_6"), 8);
    EXPECT_NE(platform::Resources::Load<platform::Prefab>("UI/Common/UIFader"), nullptr);
}

}  // namespace
