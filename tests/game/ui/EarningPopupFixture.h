#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "game/lobby/LobbyRunFixture.h"
#include "game/rules/RuleBusLog.h"
#include "platform/engine/Application.h"
#include "platform/sdk/AnalyticsRecord.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "tables/TableRewardData.h"
#include "tables/generated/TablesReward.h"
#include "flow/ToastParam.h"
#include "userdata/User.h"

namespace earningtest {

// The shipped game in its running main world on a wall clock that walks with the frames, the UI bus written down
// and analytics on, for the popups that pay out: the quest info, the gold nut factory and the offline reward.
class EarningPopupFixture : public lobbytest::LobbyRunFixture {
protected:
    void SetUp() override {
        clock = &platform::WallClock::InstallManual(
            platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc), platform::TimeSpan());
        run.afterFrame = [this](double seconds) { clock->Advance(platform::TimeSpan::FromSecondsDouble(seconds)); };
        LobbyRunFixture::SetUp();
        if (HasFatalFailure()) return;
        ui = testsupport::RuleUIBusLog::Add();
        GameConfig::Instance()->EnableLogEvent = true;
        (void)Impressions("");
    }
    void TearDown() override {
        LobbyRunFixture::TearDown();
        platform::WallClock::Install(nullptr);
    }

    // Frames that walk the wall clock with them.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) run.Step();
    }
    void Seconds(double s) { Frames(static_cast<int>(s / lobbytest::FRAME + 0.5)); }

    // The open popup of that state class, wherever it stands among the open ones.
    template <class TState>
    static TState* Find() {
        for (Tessary::BaseUISubState* popup : Popups())
            if (auto* state = dynamic_cast<TState*>(popup)) return state;
        return nullptr;
    }
    // The analytics impressions naming the placement since the last call (each event is written once per sink:
    // the analytics sink's lines are counted).
    static int Impressions(const std::string& placement) {
        platform::AnalyticsRecord::Flush();
        const auto path = platform::Application::persistentDataPath() / platform::AnalyticsRecord::FILE_NAME;
        int n = 0;
        {
            std::ifstream in(path);
            for (std::string line; std::getline(in, line);)
                n += line.find("\"sink\":\"analytics\"") != std::string::npos &&
                     line.find("IMPRESSION") != std::string::npos && line.find(placement) != std::string::npos;
        }
        std::filesystem::remove(path);
        return n;
    }
    static void GiveNoAds() {
        User::AddEtc(Tables::Reward::Get("Reward_ETC_NoADS")->targetKey(), Tessary::BigNum(1), Contents::Shop);
    }
    int Heard(const std::string& name) const {
        return static_cast<int>(std::count(ui->names.begin(), ui->names.end(), name));
    }
    std::vector<std::string> Toasts() const { return ui->Toasts(); }

    platform::ManualWallClock* clock = nullptr;
    testsupport::RuleUIBusLog* ui = nullptr;
};

}  // namespace earningtest
