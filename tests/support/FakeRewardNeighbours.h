#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/IEventParam.h"
#include "Tessary/State/BaseGameState.h"
#include "Tessary/State/BaseUIState.h"
#include "flow/IRewardIncome.h"
#include "platform/sdk/Reachability.h"
#include "rules/IQuestBallBonus.h"
#include "rules/IQuestCompleteLog.h"
#include "rules/IRewardFlyIn.h"
#include "support/FakeRecordNeighbours.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace rewardtest {

// Every message either bus delivered, as "game:Name" or "ui:Name", with the last parameters of each bus.
std::vector<std::string>& Heard();

struct HearingGame : Tessary::BaseGameState {
    void OnEvent(Tessary::EventMessage* msg) override;
};
// The texts of the toasts shown, in order.
std::vector<std::string>& Toasts();

// Hears the UI bus; as the screen would, it takes the reward page and box it hears (unless told not to), so their
// parameters stay with the test until it closes them.
struct HearingUI : Tessary::BaseUIState {
    void OnEvent(Tessary::EventMessage* msg) override;
    inline static Tessary::IEventParamPtr lastParams;
    inline static bool takesRewardPopups = true;
};

struct FakeIncome : IRewardIncome {
    Tessary::BigNum profit;
    Tessary::BigNum pickAxe;
    bool broken = false;
    Tessary::BigNum GetProfitPerSec() override;
    Tessary::BigNum GetPickAxeProfitPerSec() override;
};

struct FakeFlyIn : IRewardFlyIn {
    std::vector<std::string> played;
    void Play(const platform::Vector3&, const std::string& key, const Tessary::BigNum& amount) override;
};

struct FakeBallBonus : IQuestBallBonus {
    int count = 0;
    int GetEventPassQuestMissingMarbieBonusCount() override;
};

struct FakeQuestLog : IQuestCompleteLog {
    std::vector<std::string> sent;
    int dirty = 0;
    void SetDirtyProperty() override;
    void SendQuestComplete(const std::string& questKey, RewardType type, const std::string& target, bool impression,
                           bool isAd) override;
};

// The shipped tables, a new player's records (the facade's conditions and events recorded), both buses heard
// and the reward rules' neighbours faked.
class RewardRulesTest : public testsupport::RecordTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Both buses heard from now on.
    void Listen();
    static UserData::UserDataCore& Core() { return *User::data(); }
    // The toasts in the language the texts are looked up in.
    static std::vector<std::string> ToastKeys(std::initializer_list<const char*> keys);

    std::shared_ptr<FakeIncome> income;
    std::shared_ptr<FakeFlyIn> flyIn;
    std::shared_ptr<FakeBallBonus> ballBonus;
    std::shared_ptr<FakeQuestLog> questLog;
};

// The same, on a device whose connectivity the test answers, with the verifier of the first scene, both buses
// heard from the start.
class PaymentRulesTest : public RewardRulesTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void Connect(platform::ReachabilityStatus status);
};

}  // namespace rewardtest
