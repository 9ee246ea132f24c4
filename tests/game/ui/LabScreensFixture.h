/*
 * Base for tests of the laboratory screens: it launches the game, brings it to the running world
 * and then lets tests set up laboratories, open popups and read what was sent. Wall time is tied
 * to game time through the run's afterFrame hook, so stepping frames also advances research that
 * is measured by timestamps. The two bus logs are added last, once the world runs, and so hold
 * nothing from the launch itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/UIStateManager.h"
#include "core/time/TimeMan.h"
#include "game/lobby/LobbyRunFixture.h"
#include "game/rules/RuleBusLog.h"
#include "kinds/AssetKind.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "rules/Logic_Research.h"
#include "flow/ToastParam.h"
#include "userdata/Asset.h"
#include "userdata/Laboratory.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/ResearchInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace labtest {

// The shipped game in its running main world on a manual wall clock that walks with the game's frames; the
// player's laboratories, researches and points are set per test and both buses are written down.
class LabScreensFixture : public lobbytest::LobbyRunFixture {
protected:
    void SetUp() override {
        run.Launch();
        // The clock replaces the real one before the world is reached, and the hook on the next
        // statement moves it by each frame's seconds. Without the hook, game time would pass while
        // timestamps stood still.
        clock = &platform::WallClock::InstallManual(
            platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc), platform::TimeSpan());
        run.afterFrame = [this](double seconds) { clock->Advance(platform::TimeSpan::FromSecondsDouble(seconds)); };
        // A failed assertion returns from here at once, leaving ui and game null; the test body is
        // then not run, but TearDown still is.
        ASSERT_TRUE(run.ReachRunningWorld()) << Said();
        ui = testsupport::RuleUIBusLog::Add();
        game = testsupport::RuleBusLog::Add();
    }
    void TearDown() override {
        // The base tears down first, while the manual clock is still installed; only then is the
        // clock removed.
        lobbytest::LobbyRunFixture::TearDown();
        platform::WallClock::Install(nullptr);
    }

    // Game and wall time together, a frame at a time.
    void Walk(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a quotient such as 59.999 gives 60
        // steps instead of 59.
        for (int i = 0, n = static_cast<int>(seconds / lobbytest::FRAME + 0.5); i < n; ++i) run.Step();
    }

    static std::shared_ptr<UserData::LaboratoryInfo> Labs() { return User::data()->labInfo(); }
    static std::shared_ptr<UserData::ResearchInfo> Res() { return User::data()->resInfo(); }
    static int Points() { return User::data()->asset()->Get(AssetKind::LabPoint); }
    static void SetPoints(int amount) { User::data()->asset()->Set(AssetKind::LabPoint, amount); }
    // The research runs in the laboratory (bought and discovered first) with this many seconds left.
    static void Research(const std::string& lab, const std::string& research, int secondsLeft) {
        // Ownership is checked first, so the helper can be called repeatedly for the same
        // laboratory or research without adding it twice.
        if (!Labs()->HasLaboratory(lab)) Labs()->AddLaboratory(lab);
        if (!Res()->HasResearch(research)) Res()->AddNew(research);
        Labs()->SetResearch(lab, research);
        const int duration = Logic_Research::GetResearchDelay(lab);
        // Backdates the start, since the time left follows from start and duration. With a
        // duration of 600 and 10 seconds left, the start lies 590 seconds, or 590000 ms, before
        // now. The cast comes before the multiplication, so long durations do not overflow an int.
        // The start is set after SetResearch so that this value is the one that stays.
        Labs()->Get(lab)->startTs = TimeMan::NowJs() - static_cast<int64_t>(duration - secondsLeft) * 1000;
    }

    template <class TState>
    static auto* Find() {
        // Takes the first open popup whose state is of the wanted type. The final null is cast to
        // the type View() returns, because every return in a function with a deduced type must
        // agree.
        for (Tessary::BaseUISubState* popup : Popups())
            if (auto* state = dynamic_cast<TState*>(popup)) return state->View();
        return static_cast<decltype(std::declval<TState>().View())>(nullptr);
    }
    template <class TState, class TParam = std::nullptr_t>
    auto* Open(const char* msg, TParam* param = nullptr) {
        if (param != nullptr)
            Tessary::UIStateManager::Send(msg, param);
        else
            Tessary::UIStateManager::Send(msg);
        // One frame passes between sending the message and looking for the popup; the result is
        // null if none opened.
        Frames(1);
        return Find<TState>();
    }

    std::vector<std::string> Toasts() const { return ui->Toasts(); }
    int Heard(const std::string& name) const {
        return static_cast<int>(std::count(ui->names.begin(), ui->names.end(), name));
    }
    int GameHeard(const std::string& name) const {
        return static_cast<int>(std::count(game->names.begin(), game->names.end(), name));
    }
    // The string parameters the UI bus carried under that name, in order.
    std::vector<std::string> Keys(const std::string& name) const {
        std::vector<std::string> keys;
        for (size_t i = 0; i < ui->names.size(); ++i) {
            std::string key;
            // Entries whose parameter is not a string are skipped, so the list can be shorter than
            // the count Heard gives for the same name.
            if (ui->names[i] == name && Tessary::TryCast(ui->params[i], key)) keys.push_back(key);
        }
        return keys;
    }

    platform::ManualWallClock* clock = nullptr;
    testsupport::RuleUIBusLog* ui = nullptr;
    testsupport::RuleBusLog* game = nullptr;
};

}  // namespace labtest
