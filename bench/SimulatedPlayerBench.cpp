// A simulated player on the whole main line: the real program headless on the manual clock, seeded, with nothing
// drawn. The player taps at a human rate (the junk, a waiting worker, a truck waiting to be loaded), buys the
// level-up or floor that pays back soonest by the world's own income estimate, draws managers from the gem box,
// places and levels them, claims finished quests and moves on as soon as a world is cleared (the world-clear rule,
// then the program starts again in the next world; the mini-game on the way, and the gold nuts it pays, are left out).
// A session is a fixed stretch of play; between sessions the player is away eight hours and collects the offline
// reward on return. Every purchase goes through the rules and messages the world's own buttons use.
// Prints, per world, the play minutes and sessions it took and the play time so far.
//
//   scrapline_bench --benchmark_filter=SimulatedPlayer
//
// The world's own frame is nearly all of the cost (the player's choices are under 1% of a profile): the debug
// build plays about 50 times faster than real time, the release preset's bench about 200 to 400 times, which
// plays the whole main line in a quarter of an hour.
//
// SCRAPLINE_SIM_WORLDS limits the run to that many worlds (all of the main line by default).
// SCRAPLINE_SIM_SAVE_DIR keeps the player's folder, the clock and the totals as each world starts, in a folder per
// world; SCRAPLINE_SIM_FROM=World_3_1 then starts the run from that world's copy, so a later chapter can be played
// again without the ones before it, and chapters can run side by side.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "core/Rands.h"
#include "flow/CachedDataManager.h"
#include "kinds/Contents.h"
#include "kinds/FactoryType.h"
#include "kinds/WorldType.h"
#include "devtools/DevtoolsSetup.h"
#include "modes/GameSetup.h"
#include "modes/LobbyRunState.h"
#include "modes/WorldState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/Reachability.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "rules/CondiManager.h"
#include "rules/Logic_Factory.h"
#include "rules/Logic_Manager.h"
#include "rules/Logic_Reward.h"
#include "rules/Logic_Shop.h"
#include "rules/Logic_World.h"
#include "services/UIPopTermsState.h"
#include "services/UIPopTermsView.h"
#include "tables/Factory.h"
#include "tables/FactoryEvolution.h"
#include "tables/ManagerUp.h"
#include "tables/World.h"
#include "ui/factory/UIManagerData.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/Quests.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "world/DismantleFactory.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/Junk.h"
#include "world/ManufactureFactory.h"
#include "world/ProfitPerSec.h"
#include "world/SaleFactory.h"
#include "world/SaleFactoryModel.h"
#include "world/Staff.h"
#include "world/StaffModel.h"
#include "world/UnitManager.h"
#include "world/UnitNeighbours.h"
#include "world/WorldNeighbours.h"

namespace {

using Tessary::BigNum;

constexpr int SEED = 7901;
// Tenth-second frames: every timer of the world runs on the frame's delta, so the length changes no rule.
constexpr double FRAME = 0.1;
constexpr int FRAMES_PER_SECOND = 10;
// A human's taps: five a second, spent on a truck waiting for its load first, then on waiting workers, then on
// the junk.
constexpr int TAPS_PER_SECOND = 5;
// One sitting of play, then eight hours away.
constexpr int SESSION_SECONDS = 20 * 60;
constexpr int AWAY_HOURS = 8;
// A world still not cleared after this much play is a dead end.
constexpr int DEAD_END_SECONDS = 12 * 3600;
// The gem box the player draws managers from.
constexpr const char* MANAGER_BOX = "Shop_Main_Gacha_1";
constexpr int MANAGER_BOX_GEMS = 30;

// SCRAPLINE_SIM_TRACE set: each claimed quest is printed with the world's play time, for tuning.
const bool TRACE = std::getenv("SCRAPLINE_SIM_TRACE") != nullptr;
double worldPlaySeconds = 0.0;

double ToDouble(const BigNum& v) { return static_cast<double>(v); }

UserData::UserDataCore& Data() { return *User::data(); }

BigNum Wallet(BigsetKind kind) { return Data().bigset()->Get(kind); }

// The program as app/main.cpp starts it, with a player folder of its own, on a manual clock that only the frames
// move (and the absences between sessions).
class Program {
public:
    Program()
        : home(std::filesystem::temp_directory_path() / ("scrapline-bench-player-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(home);
    }
    ~Program() {
        Shutdown();
        platform::Preferences::ResetShared();
        platform::Application::SetHome({});
        std::error_code ec;
        std::filesystem::remove_all(home, ec);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Start() {
        Launch();
        return ReachRunningWorld();
    }
    void Stop() {
        (void)User::Save();
        Shutdown();
    }
    void Step() {
        engine->StepFrame(FRAME);
        now += FRAME;
        clock->Advance(platform::TimeSpan::FromSecondsDouble(FRAME));
    }
    void Away(double seconds) { now += seconds; }
    // Whatever popup the world put up (offline reward, entry rewards, level notices, offers) is closed the way
    // its close button does; the ones that pay, pay on closing.
    static void ClosePopups() {
        Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
        for (int guard = 0; screen != nullptr && screen->CurPopup != nullptr && guard < 8; ++guard) {
            if (auto* terms = dynamic_cast<UIPopTermsState*>(screen->CurPopup)) {
                if (terms->View() != nullptr) terms->View()->OnBtnConfirm();
                return;
            }
            screen->ClosePopup();
        }
    }
    static std::string WorldKey() { return Data().world()->GetWorldKey(WorldType::Main).value_or(std::string()); }

    // What a stopped program is made of: its player folder, its clock and how often it was started (the seed).
    struct Resume {
        double now = 0.0;
        int launches = 0;
        double total = 0.0;
        int sessionLeft = 0;
    };
    void Keep(const std::filesystem::path& dir, Resume r) const {
        r.now = now;
        r.launches = launches;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::copy(home, dir / "home", std::filesystem::copy_options::recursive);
        std::ofstream(dir / "resume.txt") << r.now << ' ' << r.launches << ' ' << r.total << ' ' << r.sessionLeft
                                          << '\n';
    }
    std::optional<Resume> Restore(const std::filesystem::path& dir) {
        Resume r;
        std::ifstream in(dir / "resume.txt");
        if (!(in >> r.now >> r.launches >> r.total >> r.sessionLeft)) return std::nullopt;
        std::filesystem::remove_all(home);
        std::filesystem::copy(dir / "home", home, std::filesystem::copy_options::recursive);
        now = r.now;
        launches = r.launches;
        return r;
    }

private:
    void Launch() {
        platform::Application::SetHome(home);
        platform::Preferences::ResetShared();
        platform::SaveFile::SetFolder(home / "save");
        engine = std::make_unique<platform::Engine>();
        Tessary::SingletonRegistry::ResetAll();
        platform::Reachability::SetManual(true);
        GameSetup::Register();
        DevtoolsSetup::Register();
        // Nothing is drawn, so the HUD elements are never spawned.
        WorldNeighbours::hud(nullptr);
        WorldNeighbours::saleHud(nullptr);
        UnitNeighbours::hud(nullptr);
        GameConfig::Instance()->SkipTutorial = true;
        const auto start = platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc);
        clock = &platform::WallClock::InstallManual(start.AddSeconds(now), platform::TimeSpan());
        ++launches;
    }
    void Shutdown() {
        if (engine) engine->SendApplicationQuit();
        engine.reset();
        Tessary::SingletonRegistry::ResetAll();
        platform::StaticRegistries::ResetAll();
        platform::Reachability::SetManual(false);
        platform::Resources::Reset();
        platform::WallClock::Install(nullptr);
    }
    bool ReachRunningWorld() {
        (void)platform::SceneManager::LoadScene("Intro");
        for (int guard = 0; guard < FRAMES_PER_SECOND * 300; ++guard) {
            if (platform::Reachability::status() != platform::ReachabilityStatus::Verified &&
                platform::Reachability::verificationCount() > 0) {
                Rands::SetSeed(SEED + launches);
                platform::Reachability::Answer(platform::ReachabilityStatus::Verified);
            }
            ClosePopups();
            const WorldState* world = Tessary::GameStateManager::Instance()->GetSubState<WorldState>();
            if (Tessary::GameStateManager::Instance()->IsState<LobbyRunState>() && world != nullptr &&
                world->state == WorldStateBase::State::run && !world->worldStartHandler.IsRunning())
                return true;
            Step();
        }
        return false;
    }

    std::filesystem::path home;
    std::unique_ptr<platform::Engine> engine;
    platform::ManualWallClock* clock = nullptr;
    double now = 0.0;
    int launches = 0;
};

// One thing the player can buy, with its price and what it adds to the income per second.
struct Offer {
    enum class Kind { LvUp, BuyFloor, ManagerSlot } kind = Kind::LvUp;
    std::string facKey;
    BigNum cost;
    BigsetKind costType = BigsetKind::Money;
    double gain = 0.0;  // money per second
};

class Player {
public:
    // The player's hands for one frame of the second: taps spread over the second, decisions once a second.
    void Act(int frameInSecond) {
        UnitManager* units = UnitManager::HasInstance() ? UnitManager::In() : nullptr;
        if (units == nullptr) return;
        if (frameInSecond % (FRAMES_PER_SECOND / TAPS_PER_SECOND) == 0) Tap(*units);
        if (frameInSecond == 0) {
            Program::ClosePopups();
            ClaimQuests();
            DrawAndPlaceManagers(*units);
            Buy(*units);
        }
    }

private:
    static void Tap(UnitManager& units) {
        if (SaleFactory* sale = units.saleFactory().get()) {
            const SaleFactoryModel* model = sale->Model();
            if (model != nullptr && model->state() == SaleFactory::State::WaitLoad) {
                sale->OnTouch();
                return;
            }
        }
        for (const auto& ref : units.workers()) {
            Staff* staff = ref.get();
            const StaffModel* model = staff != nullptr ? staff->Model() : nullptr;
            if (model != nullptr && model->state() == StaffState::WaitTouch) {
                staff->OnTouch();
                return;
            }
        }
        DismantleFactory* dismantle = units.dismantleFactory().get();
        Junk* junk = units.junk();
        if (dismantle != nullptr && junk != nullptr) dismantle->OnTouch(junk->position());
    }

    static void ClaimQuests() {
        auto quests = Data().quests();
        for (const std::string& key : quests->GetQuestKeys(WorldType::Main)) {
            if (!quests->IsComplete(key)) continue;
            Logic_Reward::ReceiveQuestReward(key, false, platform::Vector3(), 1.0f);
            if (TRACE) std::printf("    %s at %.1f min\n", key.c_str(), worldPlaySeconds / 60.0);
        }
    }

    // Gems buy the box; every manager held but not working sits on a free slot of its kind; a working manager
    // whose cards and hammers cover its next level takes it.
    static void DrawAndPlaceManagers(UnitManager& units) {
        if (Data().asset()->Get(AssetKind::Gem) >= MANAGER_BOX_GEMS) {
            Logic_Shop::Purchase(MANAGER_BOX, [](eResult) {}, false);
        }
        auto facs = Data().facInfo();
        for (const auto& ref : units.factories()) {
            const Factory* factory = ref.get();
            if (factory == nullptr || !facs->IsActivation(factory->key())) continue;
            const auto record = facs->Get(factory->key());
            if (record && record->managers.Count() < record->managerSlotCount &&
                Logic_Factory::HasPlacableManager(factory->key()))
                Logic_Factory::AutoEquipManagers(WorldType::Main, factory->key());
        }
        auto mans = Data().manInfo();
        for (const auto& ref : units.factories()) {
            const Factory* factory = ref.get();
            const auto record = factory != nullptr ? facs->Get(factory->key()) : nullptr;
            if (!record) continue;
            for (const auto& [slot, manKey] : record->managers) {
                (void)slot;
                const UI::UIManagerData card{manKey};
                if (Tables::ManagerUp::IsMaxLv(card.curLv()) || !Logic_Manager::HasEnoughCardToLvUp(manKey) ||
                    !Logic_Manager::HasEnoughAssetToLvUp(manKey))
                    continue;
                User::SubAsset(Logic_Manager::GetLvUpCostType(manKey), card.reqAssetCount(), Contents::ManagerLvUp);
                mans->LvUp(manKey, card.reqCount());
                Tessary::UIStateManager::Send("RefreshAsset");
                if (CachedDataManager::HasInstance()) CachedDataManager::In()->SetDirty();
                Tessary::EventStateManager::Send(EventName::UI::ManagerLvUp, manKey);
                if (CondiManager::HasInstance()) CondiManager::In()->OnManagerLvUp(manKey);
            }
        }
    }

    // What the world earns per second and where that is held back, by the world's own estimate.
    struct Flow {
        double income = 0.0;
        double packer = 0.0;
        double delivery = 0.0;
        double products = 0.0;  // the sum of the product values the packer's estimate averages
        double scrapEfficiency = 1.0;
    };
    static Flow ReadFlow() {
        Flow f;
        if (!CachedDataManager::HasInstance()) return f;
        auto& profit = dynamic_cast<ProfitPerSec&>(*CachedDataManager::In()->profitPerSec);
        f.income = ToDouble(profit.value());
        f.packer = ToDouble(profit.GetPerPackerLoadValue());
        f.delivery = ToDouble(profit.GetPerDeliveryValue());
        f.products = ToDouble(profit.GetAvgTotalProductValue());
        f.scrapEfficiency = profit.GetPerProduceEfficiency();
        return f;
    }

    // The income one more level of the floor adds: a level raises the floor's main value by its increase; only
    // the stage that holds the world back turns that into money.
    static double LvUpGain(const Factory& factory, const Flow& f) {
        const FactoryModel* model = factory.factoryModel();
        if (model == nullptr || model->tblFac() == nullptr) return 0.0;
        const double rise = std::max(0.01, static_cast<double>(model->tblFac()->valueIncrease()) - 1.0);
        const double packerBound = f.packer <= f.delivery ? 1.0 : 0.05;
        const double saleBound = f.delivery <= f.packer ? 1.0 : 0.05;
        const double value = ToDouble(model->GetMainStat());
        switch (model->tblFac()->factoryType()) {
            case FactoryType::Sale: return f.delivery * rise * saleBound;
            case FactoryType::Dismantle:
                return f.packer * rise * (f.scrapEfficiency < 1.0 ? 1.0 : 0.05) * packerBound;
            case FactoryType::Produce:
            case FactoryType::Manufacture:
                if (f.products <= 0.0) return 0.0;
                return f.packer * (value / f.products) * rise * packerBound;
            default: return 0.0;
        }
    }

    std::vector<Offer> Offers(UnitManager& units) const {
        std::vector<Offer> offers;
        const Flow f = ReadFlow();
        auto facs = Data().facInfo();
        bool floorOffered = false;
        for (const auto& ref : units.factories()) {
            const Factory* factory = ref.get();
            if (factory == nullptr) continue;
            const std::string& key = factory->key();
            const auto record = facs->Get(key);
            if (!record) continue;
            const BigsetKind costType = Logic_Factory::GetCostType(key);
            if (!record->isActivate) {
                // Only the next floor down is for sale.
                if (floorOffered) continue;
                floorOffered = true;
                const auto* row = Tables::Factory::Get(key);
                const double value = row != nullptr ? ToDouble(row->valueDefault()) : 0.0;
                const double share = f.products > 0.0 ? value / f.products : 1.0;
                offers.push_back({Offer::Kind::BuyFloor, key, Tables::Factory::GetFactoryExtendCost(key), costType,
                                  std::max(f.packer * share, 0.01)});
                continue;
            }
            offers.push_back({Offer::Kind::LvUp, key, Logic_Factory::GetLvUpCost(key, record->lv, 1), costType,
                              LvUpGain(*factory, f)});
            if (record->managerSlotCount < Tables::Factory::GetManagerSlotCountMax(key) &&
                Logic_Factory::HasPlacableManager(key)) {
                // A floor that runs by itself is worth about all it does; the next manager about a third more.
                const double base = record->managerSlotCount == 0 ? f.income : f.income / 3.0;
                offers.push_back({Offer::Kind::ManagerSlot, key,
                                  Tables::Factory::GetManagerSlotCost(key, record->managerSlotCount), costType,
                                  std::max(base, 0.01)});
            }
        }
        return offers;
    }

    // Buys, one at a time, the offer that pays back soonest (the wait to afford it included), while the wallet
    // pays for it.
    void Buy(UnitManager& units) {
        for (int bought = 0; bought < 64; ++bought) {
            const std::vector<Offer> offers = Offers(units);
            const double income = std::max(ReadFlow().income, 0.01);
            const Offer* best = nullptr;
            double bestScore = std::numeric_limits<double>::infinity();
            for (const Offer& o : offers) {
                if (o.gain <= 0.0) continue;
                const double cost = ToDouble(o.cost);
                const double have = ToDouble(Wallet(o.costType));
                const double score = std::max(0.0, cost - have) / income + cost / o.gain;
                if (score < bestScore) {
                    bestScore = score;
                    best = &o;
                }
            }
            if (best == nullptr || Wallet(best->costType) < best->cost) return;
            Apply(*best);
        }
    }

    // Each purchase is the one the world's own buttons make.
    static void Apply(const Offer& o) {
        auto facs = Data().facInfo();
        switch (o.kind) {
            case Offer::Kind::LvUp: {
                const auto* row = Tables::Factory::Get(o.facKey);
                const int lv = facs->Get(o.facKey)->lv;
                User::SubBigset(o.costType, o.cost, Contents::FactoryLvUp);
                if (row != nullptr && lv + 1 == Tables::FactoryEvolution::GetNextRequireLv(row->evLvUpType(), lv))
                    Tessary::GameStateManager::Send("OnFactoryEvLvUp", o.facKey);
                facs->LvUp(o.facKey, 1);
                Tessary::UIStateManager::Send("RefreshBigset");
                Tessary::EventStateManager::Send("FactoryLvUp", o.facKey);
                if (CachedDataManager::HasInstance()) CachedDataManager::In()->SetDirty();
                if (CondiManager::HasInstance()) CondiManager::In()->OnFactoryLvUp(o.facKey, 1);
                break;
            }
            case Offer::Kind::BuyFloor: {
                User::SubBigset(o.costType, o.cost, Contents::FactoryPurchase);
                facs->Activate(o.facKey);
                Tessary::UIStateManager::Send("RefreshBigset");
                Tessary::EventStateManager::Send("BuyFactory", o.facKey);
                if (CachedDataManager::HasInstance()) CachedDataManager::In()->SetDirty();
                if (CondiManager::HasInstance()) {
                    CondiManager::In()->OnBuyFactory(o.facKey);
                    CondiManager::In()->OnExpandStaffSlot(o.facKey);
                    CondiManager::In()->OnFactoryLvUp(o.facKey, 1);
                }
                break;
            }
            case Offer::Kind::ManagerSlot: {
                facs->ExpendManagerSlot(o.facKey);
                User::SubBigset(o.costType, o.cost, Contents::ManagerSlot);
                Tessary::EventStateManager::Send("RefreshBigset");
                Tessary::EventStateManager::Send("SpawnManagerSlot", o.facKey);
                Logic_Factory::AutoEquipManagers(WorldType::Main, o.facKey);
                break;
            }
        }
    }
};

struct WorldRow {
    std::string world;
    double playSeconds = 0.0;
    int sessions = 0;
    double totalSeconds = 0.0;
    bool cleared = false;
    int managers = 0;  // placed in the world when it ended
};

// The table, a line as each world ends, so a long run shows its progress.
void PrintRow(const WorldRow& r) {
    std::printf("%-12s %12.1f %9d %16.1f %9d%s\n", r.world.c_str(), r.playSeconds / 60.0, r.sessions,
                r.totalSeconds / 60.0, r.managers, r.cleared ? "" : "  (not cleared: dead end)");
    std::fflush(stdout);
}

// The wallet, the income estimate and every floor's level and managers, for tuning.
void TraceWorld(const WorldRow& r) {
    const double income = CachedDataManager::HasInstance() ? ToDouble(CachedDataManager::In()->GetProfitPerSec()) : 0.0;
    std::printf("    %.0f min: money %.3g, income %.3g/s, gems %d, floors", r.playSeconds / 60.0,
                ToDouble(Wallet(BigsetKind::Money)), income, Data().asset()->Get(AssetKind::Gem));
    for (const std::string& fac : Data().facInfo()->GetFacKeys(r.world, true)) {
        const auto record = Data().facInfo()->Get(fac);
        if (record) std::printf(" %d%s/%d", record->isActivate ? record->lv : 0, record->isActivate ? "" : "x",
                                static_cast<int>(record->managers.Count()));
    }
    std::printf("\n");
}

// Plays the main line world by world; a world's sessions count every session in which it was played.
std::vector<WorldRow> PlayMainLine(int worldLimit) {
    std::vector<WorldRow> rows;
    Program program;
    Player player;
    const char* keepDir = std::getenv("SCRAPLINE_SIM_SAVE_DIR");
    const char* from = std::getenv("SCRAPLINE_SIM_FROM");
    double total = 0.0;
    int sessionLeft = SESSION_SECONDS;
    if (from != nullptr && *from != '\0') {
        const auto resume = keepDir != nullptr ? program.Restore(std::filesystem::path(keepDir) / from) : std::nullopt;
        if (!resume) {
            std::printf("no kept start for %s under SCRAPLINE_SIM_SAVE_DIR\n", from);
            return rows;
        }
        total = resume->total;
        sessionLeft = resume->sessionLeft;
    }
    if (!program.Start()) return rows;
    while (static_cast<int>(rows.size()) < worldLimit) {
        WorldRow row{Program::WorldKey()};
        row.sessions = 1;
        bool moved = false;
        while (row.playSeconds < DEAD_END_SECONDS) {
            for (int f = 0; f < FRAMES_PER_SECOND; ++f) {
                player.Act(f);
                program.Step();
            }
            row.playSeconds += 1.0;
            worldPlaySeconds = row.playSeconds;
            if (TRACE && static_cast<int>(row.playSeconds) % 300 == 0) TraceWorld(row);
            total += 1.0;
            if (Tables::World::IsWorldClear(row.world)) {
                row.cleared = true;
                break;
            }
            if (--sessionLeft == 0) {
                program.Stop();
                program.Away(AWAY_HOURS * 3600.0);
                if (!program.Start()) return rows;
                sessionLeft = SESSION_SECONDS;
                ++row.sessions;
            }
        }
        row.totalSeconds = total;
        for (const std::string& fac : Data().facInfo()->GetFacKeys(row.world, true)) {
            if (const auto record = Data().facInfo()->Get(fac)) row.managers += record->managers.Count();
        }
        rows.push_back(row);
        PrintRow(row);
        if (!row.cleared) break;
        // The world-clear rule moves the record on; the program starts again in the next world, as it does after
        // the mini-game, within the same session.
        const bool last = Tables::World::GetNextWorld(Data().world()->GetChapterKey(WorldType::Main), row.world).empty();
        if (last) break;
        Logic_World::ClearWorld(WorldType::Main);
        const std::string next = Program::WorldKey();
        program.Stop();
        if (keepDir != nullptr && *keepDir != '\0')
            program.Keep(std::filesystem::path(keepDir) / next, {0.0, 0, total, sessionLeft});
        if (!program.Start()) return rows;
        moved = Program::WorldKey() != row.world;
        if (!moved) break;
    }
    return rows;
}


void BM_SimulatedPlayerMainLine(benchmark::State& state) {
    const char* limit = std::getenv("SCRAPLINE_SIM_WORLDS");
    const int worlds = limit != nullptr && std::atoi(limit) > 0 ? std::atoi(limit) : 1000;
    std::vector<WorldRow> rows;
    std::printf("%-12s %12s %9s %16s %9s\n", "world", "play min", "sessions", "cumulative min", "managers");
    for (auto _ : state) rows = PlayMainLine(worlds);
    if (rows.empty()) {
        state.SkipWithError("the main world did not start");
        return;
    }
    state.counters["worlds"] = static_cast<double>(rows.size());
    state.counters["play_hours"] = rows.back().totalSeconds / 3600.0;
}
BENCHMARK(BM_SimulatedPlayerMainLine)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
