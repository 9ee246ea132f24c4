/*
 * Records what the reward rules send out and gives them answers a test sets, so a test can run a
 * rule and compare plain strings. Messages land in function-local static lists shared by the whole
 * process, while the fakes keep their own state. SetUp comes before Listen, and only what arrives
 * after Listen stays in the lists. PaymentRulesTest adds connectivity answered by hand.
 */
#include "support/FakeRewardNeighbours.h"

#include <stdexcept>

#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Util/EnumTraits.h"
#include "flow/InternetVerifyer.h"
#include "rules/RewardNeighbours.h"
#include "tables/TableRewardData.h"
#include "tables/generated/TablesReward.h"
#include "flow/ToastParam.h"
#include "rules/UIPopOpenRewardBoxParam.h"
#include "rules/UIPopRewardPageParam.h"
#include "userdata/GameRecordTables.h"

namespace rewardtest {

std::vector<std::string>& Heard() {
    static std::vector<std::string> lines;
    return lines;
}

std::vector<std::string>& Toasts() {
    static std::vector<std::string> lines;
    return lines;
}

void HearingGame::OnEvent(Tessary::EventMessage* msg) { Heard().push_back("game:" + std::string(msg->Msg)); }

void HearingUI::OnEvent(Tessary::EventMessage* msg) {
    Tessary::BaseUIState::OnEvent(msg);
    Heard().push_back("ui:" + std::string(msg->Msg));
    lastParams = msg->InParams;
    UIPopRewardPageParam* page = nullptr;
    UIPopOpenRewardBoxParam* box = nullptr;
    // Setting isOpened on the message's own parameter object tells the sender that the popup was
    // taken. With takesRewardPopups false the flag stays as sent, which plays a screen that did
    // not open it.
    if (takesRewardPopups && Tessary::TryCast(msg->InParams, page) && page != nullptr) page->isOpened = true;
    if (takesRewardPopups && Tessary::TryCast(msg->InParams, box) && box != nullptr) box->isOpened = true;
    ToastParam toast;
    std::string text;
    if (msg->Msg == "OnToast" && Tessary::TryCast(msg->InParams, toast)) Toasts().push_back(toast.text);
    // Layers below the UI (the save file) send their notices as plain text.
    else if (msg->Msg == "OnToast" && Tessary::TryCast(msg->InParams, text)) Toasts().push_back(text);
}

Tessary::BigNum FakeIncome::GetProfitPerSec() {
    if (broken) throw std::overflow_error("not a number");
    return profit;
}
Tessary::BigNum FakeIncome::GetPickAxeProfitPerSec() { return pickAxe; }

void FakeFlyIn::Play(const platform::Vector3&, const std::string& key, const Tessary::BigNum& amount) {
    played.push_back(key + ":" + amount.ToString());
}

int FakeBallBonus::GetEventPassQuestMissingMarbieBonusCount() { return count; }

void FakeQuestLog::SetDirtyProperty() { ++dirty; }
void FakeQuestLog::SendQuestComplete(const std::string& questKey, RewardType type, const std::string& target,
                                     bool impression, bool isAd) {
    // Fields keep the argument order, so a call with impression true and isAd false ends in
    // ":1:plain", and one with both true ends in ":1:ad".
    sent.push_back(questKey + ":" + Tessary::EnumToString(type) + ":" + target + ":" + (impression ? "1" : "0") +
                   ":" + (isAd ? "ad" : "plain"));
}

void RewardRulesTest::SetUp() {
    RecordTest::SetUp();
    Heard().clear();
    Toasts().clear();
    HearingUI::lastParams = nullptr;
    HearingUI::takesRewardPopups = true;
    RecordNeighbours::tables(std::make_shared<GameRecordTables>());
    // The pass records name pets through their reward rows.
    for (const auto& [key, row] : Tables::Reward::datas()) {
        progressTables->rewardTargets[key] = row.targetKey();
        // This is the reverse lookup, from pet to reward key; if two pet rows share a target, the
        // row visited last wins.
        if (row.rewardType() == RewardType::Pet) progressTables->petRewards[row.targetKey()] = key;
    }
    User::Init();
    User::Open();
    income = std::make_shared<FakeIncome>();
    flyIn = std::make_shared<FakeFlyIn>();
    ballBonus = std::make_shared<FakeBallBonus>();
    questLog = std::make_shared<FakeQuestLog>();
    // The fixture keeps the same shared pointers it hands over, so a test can still change profit
    // or count after SetUp and the rules get the new value.
    RewardNeighbours::income(income);
    RewardNeighbours::flyIn(flyIn);
    RewardNeighbours::questBallBonus(ballBonus);
    RewardNeighbours::questLog(questLog);
}

void RewardRulesTest::TearDown() {
    HearingUI::lastParams = nullptr;
    Heard().clear();
    Toasts().clear();
    RecordTest::TearDown();
}

void RewardRulesTest::Listen() {
    Tessary::GameStateManager::Instance()->SetNextStateImmediately<HearingGame>();
    Tessary::UIStateManager::Instance()->SetNextStateImmediately<HearingUI>();
    // Clearing comes after both state changes, so messages sent while the states are entered do
    // not count as heard.
    Heard().clear();
    Toasts().clear();
}

std::vector<std::string> RewardRulesTest::ToastKeys(std::initializer_list<const char*> keys) {
    std::vector<std::string> out;
    for (const char* key : keys) out.push_back(StringEx::ToLang(key));
    return out;
}

void PaymentRulesTest::SetUp() {
    platform::Reachability::SetManual(true);
    RewardRulesTest::SetUp();
    Place<InternetVerifyer>("First");
    // One frame lets the verifier start before Listen, whose clearing then drops whatever that
    // frame sent.
    engine->StepFrame();
    Listen();
}

void PaymentRulesTest::TearDown() {
    RewardRulesTest::TearDown();
    platform::Reachability::SetManual(false);
}

void PaymentRulesTest::Connect(platform::ReachabilityStatus status) {
    // A check is opened only when none is pending, so Answer has one to settle. The frame stepped
    // afterwards gives the verifier a chance to act on the status before the test looks.
    if (platform::Reachability::status() != platform::ReachabilityStatus::PendingVerification) {
        platform::Reachability::ForceReverification();
    }
    platform::Reachability::Answer(status);
    engine->StepFrame();
}

}  // namespace rewardtest
