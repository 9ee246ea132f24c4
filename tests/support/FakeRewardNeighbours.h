#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tessary/Event/EventMessage.h"
#include "ui/ToastParam.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/BaseGameState.h"
#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/InternetVerifyer.h"
#include "platform/sdk/Reachability.h"
#include "rules/IQuestBallBonus.h"
#include "rules/IQuestCompleteLog.h"
#include "rules/IRewardFlyIn.h"
#include "rules/IRewardIncome.h"
#include "rules/RewardNeighbours.h"
#include "support/FakeRecordNeighbours.h"
#include "tables/TableRewardData.h"
#include "tables/generated/TablesReward.h"
#include "userdata/GameRecordTables.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace rewardtest {

// Every message either bus delivered, as "game:Name" or "ui:Name", with the last parameters of each bus.
inline std::vector<std::string>& Heard() {
    static std::vector<std::string> lines;
    return lines;
}

struct HearingGame : Tessary::BaseGameState {
    void OnEvent(Tessary::EventMessage* msg) override { Heard().push_back("game:" + std::string(msg->Msg)); }
};
// The texts of the toasts shown, in order.
inline std::vector<std::string>& Toasts() {
    static std::vector<std::string> lines;
    return lines;
}

struct HearingUI : Tessary::BaseUIState {
    void OnEvent(Tessary::EventMessage* msg) override {
        Tessary::BaseUIState::OnEvent(msg);
        Heard().push_back("ui:" + std::string(msg->Msg));
        lastParams = msg->InParams;
        ToastParam toast;
        std::string text;
        if (msg->Msg == "OnToast" && Tessary::TryCast(msg->InParams, toast)) Toasts().push_back(toast.text);
        // Layers below the UI (the save file) send their notices as plain text.
        else if (msg->Msg == "OnToast" && Tessary::TryCast(msg->InParams, text)) Toasts().push_back(text);
    }
    inline static Tessary::IEventParamPtr lastParams;
};

struct FakeIncome : IRewardIncome {
    Tessary::BigNum profit;
    Tessary::BigNum pickAxe;
    bool broken = false;
    Tessary::BigNum GetProfitPerSec() override {
        if (broken) throw std::overflow_error("not a number");
        return profit;
    }
    Tessary::BigNum GetPickAxeProfitPerSec() override { return pickAxe; }
};

struct FakeFlyIn : IRewardFlyIn {
    std::vector<std::string> played;
    void Play(const platform::Vector3&, const std::string& key, const Tessary::BigNum& amount) override {
        played.push_back(key + ":" + amount.ToString());
    }
};

struct FakeBallBonus : IQuestBallBonus {
    int count = 0;
    int GetEventPassQuestMissingMarbieBonusCount() override { return count; }
};

struct FakeQuestLog : IQuestCompleteLog {
    std::vector<std::string> sent;
    int dirty = 0;
    void SetDirtyProperty() override { ++dirty; }
    void SendQuestComplete(const std::string& questKey, RewardType type, const std::string& target, bool impression,
                           bool isAd) override {
        sent.push_back(questKey + ":" + Tessary::EnumToString(type) + ":" + target + ":" + (impression ? "1" : "0") +
                       ":" + (isAd ? "ad" : "plain"));
    }
};

// The shipped tables, a new player's records (the facade's conditions and events recorded), both buses heard
// and the reward rules' neighbours faked.
class RewardRulesTest : public testsupport::RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        Heard().clear();
        Toasts().clear();
        HearingUI::lastParams = nullptr;
        RecordNeighbours::tables(std::make_shared<GameRecordTables>());
        // The pass records name pets through their reward rows.
        for (const auto& [key, row] : Tables::Reward::datas()) {
            progressTables->rewardTargets[key] = row.targetKey();
            if (row.rewardType() == RewardType::Pet) progressTables->petRewards[row.targetKey()] = key;
        }
        User::Init();
        User::Open();
        income = std::make_shared<FakeIncome>();
        flyIn = std::make_shared<FakeFlyIn>();
        ballBonus = std::make_shared<FakeBallBonus>();
        questLog = std::make_shared<FakeQuestLog>();
        RewardNeighbours::income(income);
        RewardNeighbours::flyIn(flyIn);
        RewardNeighbours::questBallBonus(ballBonus);
        RewardNeighbours::questLog(questLog);
    }
    void TearDown() override {
        HearingUI::lastParams = nullptr;
        Heard().clear();
        Toasts().clear();
        RecordTest::TearDown();
    }
    // Both buses heard from now on.
    void Listen() {
        Tessary::GameStateManager::Instance()->SetNextStateImmediately<HearingGame>();
        Tessary::UIStateManager::Instance()->SetNextStateImmediately<HearingUI>();
        Heard().clear();
        Toasts().clear();
    }
    static UserData::UserDataCore& Core() { return *User::data(); }
    // The toasts in the language the texts are looked up in.
    static std::vector<std::string> ToastKeys(std::initializer_list<const char*> keys) {
        std::vector<std::string> out;
        for (const char* key : keys) out.push_back(StringEx::ToLang(key));
        return out;
    }

    std::shared_ptr<FakeIncome> income;
    std::shared_ptr<FakeFlyIn> flyIn;
    std::shared_ptr<FakeBallBonus> ballBonus;
    std::shared_ptr<FakeQuestLog> questLog;
};

// The same, on a device whose connectivity the test answers, with the verifier of the first scene, both buses
// heard from the start.
class PaymentRulesTest : public RewardRulesTest {
protected:
    void SetUp() override {
        platform::Reachability::SetManual(true);
        RewardRulesTest::SetUp();
        Place<InternetVerifyer>("First");
        engine->StepFrame();
        Listen();
    }
    void TearDown() override {
        RewardRulesTest::TearDown();
        platform::Reachability::SetManual(false);
    }
    void Connect(platform::ReachabilityStatus status) {
        if (platform::Reachability::status() != platform::ReachabilityStatus::PendingVerification) {
            platform::Reachability::ForceReverification();
        }
        platform::Reachability::Answer(status);
        engine->StepFrame();
    }
};

}  // namespace rewardtest
