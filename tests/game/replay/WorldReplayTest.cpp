#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/State/GameStateManager.h"
#include "core/Rands.h"
#include "flow/CachedDataManager.h"
#include "modes/WorldState.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "support/FullMainWorld.h"
#include "support/ProgramRun.h"
#include "userdata/Bigset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/SaleFactory.h"
#include "world/UnitManager.h"

namespace {

constexpr int SEED = 20260;
// Tenth-second frames keep ten simulated minutes cheap enough for the sanitizer build; every timer of the
// world runs on the frame's delta, so the frame length changes no rule.
constexpr double FRAME = 0.1;
constexpr int FRAMES_PER_SECOND = 10;

// One run of the program from an empty player folder into a finished main world: the first start makes the
// records, they are filled (every floor bought, every slot held, all automatic) and the program starts again on
// them, so the income flows without taps.
class ReplayRun {
public:
    ReplayRun() { Launch(); }
    ~ReplayRun() { Shutdown(); }
    ReplayRun(const ReplayRun&) = delete;
    ReplayRun& operator=(const ReplayRun&) = delete;

    bool ReachFullWorld() {
        if (!ReachRunningWorld()) return false;
        const std::string worldKey = Tessary::GameStateManager::Instance()->GetSubState<WorldState>()->worldKey();
        testsupport::FillMainWorld(worldKey);
        if (!User::Save()) return false;
        Shutdown();
        Launch();
        return ReachRunningWorld();
    }

    void Play(int seconds) {
        for (int i = 0; i < seconds * FRAMES_PER_SECOND; ++i) run.Step();
    }

    static Tessary::BigNum Money() { return User::data()->bigset()->Get(BigsetKind::Money); }

private:
    void Launch() {
        run.Launch();
        GameConfig::Instance()->SkipTutorial = true;
        // The records stamp the wall clock; it starts at the same instant in every run and walks with the frames.
        clock = &platform::WallClock::InstallManual(
            platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc), platform::TimeSpan());
        run.afterFrame = [this](double seconds) { clock->Advance(platform::TimeSpan::FromSecondsDouble(seconds)); };
    }
    void Shutdown() {
        run.Shutdown();
        platform::WallClock::Install(nullptr);
    }
    // The program seeds chance from the clock as it starts; from the title on, every draw follows the seed.
    bool ReachRunningWorld() { return run.ReachRunningWorld([] { Rands::SetSeed(SEED); }); }

    testsupport::ProgramRun run{FRAME};
    platform::ManualWallClock* clock = nullptr;
};

struct Outcome {
    std::string state;
    double earnedLastHalf = 0.0;
    double profitPerSec = 0.0;
};

Outcome PlayTenMinutes() {
    ReplayRun run;
    Outcome outcome;
    EXPECT_TRUE(run.ReachFullWorld());
    if (::testing::Test::HasFailure()) return outcome;
    run.Play(300);
    const Tessary::BigNum before = ReplayRun::Money();
    outcome.profitPerSec = static_cast<double>(CachedDataManager::In()->GetProfitPerSec());
    run.Play(300);
    outcome.earnedLastHalf = static_cast<double>(ReplayRun::Money() - before);
    outcome.state = User::ToJson();
    return outcome;
}

TEST(WorldReplayTest, TheSameSeedPlaysTheSameTenMinutesAndEarnsWhatTheEstimateSays) {
    const Outcome first = PlayTenMinutes();
    const Outcome second = PlayTenMinutes();
    ASSERT_FALSE(first.state.empty());
    EXPECT_EQ(first.state, second.state);
    ASSERT_GT(first.profitPerSec, 0.0);
    EXPECT_TRUE(std::isfinite(first.earnedLastHalf));
    const double expected = first.profitPerSec * 300.0;
    // Money arrives a truckload at a time and a load is sometimes a big deal, so five minutes hold a whole
    // number of trips and a few chance bonuses, which the estimate averages. Beyond that the estimate reads each
    // floor's rate from its stats alone, while the running column also loses time to belts and walks between
    // hits: on the first world with every slot held it plays about 0.7 of the estimate, at 1/10 s frames as at
    // 1/60 s. A third either way holds that and still fails a line that stops or an estimate that is off by far.
    EXPECT_NEAR(first.earnedLastHalf, expected, expected / 3.0);
}

}  // namespace
