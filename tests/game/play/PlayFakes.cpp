/*
 * Stands in for the neighbours of the play states and writes down what they are asked to do.
 * Recorders that share the journal append text lines to it, so calls from different neighbours can
 * be compared by position, while other facts go into counters and lists of their own. Public
 * fields such as `rewards`, `rcvable` and `package` steer the answers. The screen half takes popup
 * parameters from messages and keeps them until a test closes them. Register must run before the
 * world under test is entered, since it installs the recorders and empties the screen's static
 * lists.
 */
#include "PlayFakes.h"

#include "Tessary/Event/IEventParamExtensions.h"
#include "rules/PlayNeighbours.h"
#include "platform/engine/YieldInstruction.h"
#include "ui/lobby/UIPopReviewParam.h"
#include "ui/lobby/UIPopPackageParam.h"
#include "ui/progression/UIPopNewWorldRewardParam.h"
#include "ui/progression/UIPopUserLvUpParam.h"
#include "ui/progression/UIPopWorldMapRenewalParam.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace playtest {

bool Journal::Has(const std::string& line) const {
    for (const auto& l : lines) {
        if (l == line) return true;
    }
    return false;
}

int Journal::At(const std::string& line) const {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == line) return static_cast<int>(i);
    }
    return -1;
}

void FakeFactories::OnEnter() { journal->Add("fac:enter"); }
void FakeFactories::GenerateFactories(const std::string& key) { journal->Add("fac:generate:" + key); }
void FakeFactories::MoveContainer() { journal->Add("fac:move"); }
void FakeFactories::OnExit() { journal->Add("fac:exit"); }
void FakeFactories::AddNewFactory(const std::string& key) { journal->Add("fac:add:" + key); }

// The world type is logged as its number, because std::to_string takes no scoped enum.
void FakeBackground::OnEnter(WorldType type) { journal->Add("bg:enter:" + std::to_string(static_cast<int>(type))); }
void FakeBackground::OnExit() { journal->Add("bg:exit"); }

void FakeUnits::OnEnter() { journal->Add("units:enter"); }
// Messages go to their own list instead of the journal, so a test that compares the whole journal
// isn't disturbed by them.
void FakeUnits::OnEvent(Tessary::EventMessage* msg) { messages.push_back(msg->Msg); }
void FakeUnits::OnExit() {
    journal->Add("units:exit");
    // An empty std::function throws when called, so the hook runs only when a test has set one. It
    // runs after the journal line is written.
    if (onExit) onExit();
}
void FakeUnits::Process() { ++processed; }
IUnitRegistry::ScrapOnBelt FakeUnits::GetScrapOnBelt() const { return {}; }

void FakeHud::OnEnter() { ++entered; }
void FakeHud::OnExit() { ++exited; }
void FakeHud::Process() { ++processed; }

bool FakeTutorial::isPlaying() const { return playing; }
void FakeTutorial::OnExitWorld() { journal->Add("tutorial:exitWorld"); }
void FakeTutorial::PlayWorldEnterTutorial() { journal->Add("tutorial:worldEnter"); }
void FakeTutorial::SkipAllPassedWorld(const std::string& key) { journal->Add("tutorial:skipPassed:" + key); }
void FakeTutorial::TryShowEventOpenTutorial() { journal->Add("tutorial:eventOpen"); }

void FakeUnlocks::UnlockAllPassed(const std::string& key) { journal->Add("unlock:allPassed:" + key); }
platform::Routine FakeUnlocks::UnlockDisplayCo(UnlockDisplayState) {
    journal->Add("unlock:display");
    const platform::WaitForSeconds wait(0.5f);
    // The routine is suspended here. If it is stopped during this half second, "unlock:displayed"
    // is never written.
    co_yield wait;
    journal->Add("unlock:displayed");
}

bool FakeWorldRules::IsRcvableWorldEnterReward(const std::string&) const { return rewards; }
bool FakeWorldRules::IsShowReview(const std::string&) const { return review; }
void FakeWorldRules::ReceiveWorldEnterReward(const std::string& key) {
    received.push_back(key);
    // The key is recorded even without user data; only the mark in the world record needs it.
    if (UserData::UserDataCore* core = User::data()) core->world()->ReceiveWorldReward(key);
}

std::optional<std::string> FakeDiscount::GetDiscountPackage() { return package; }

bool FakeOffline::IsOfflineRewardRcvable(const std::string&) const { return rcvable; }
void FakeOffline::PopOfflineReward(const std::string& key, std::function<void()> onClose) {
    journal->Add("offline:pop:" + key);
    // The callback is kept, not called: the reward counts as open until a test runs the stored
    // function.
    closes.push_back(std::move(onClose));
}

namespace {

// Takes the message's parameter when it is a T, marking the popup open.
template <class T>
bool Take(Tessary::EventMessage* msg, std::vector<OpeningScreen::Opened>& opened) {
    T* param = nullptr;
    // A parameter of another type, or none, leaves the message untouched so that the next type can
    // be tried.
    if (!Tessary::TryCast(msg->InParams, param) || param == nullptr) return false;
    param->isOpened = true;
    opened.push_back({msg->Msg, param});
    return true;
}

}  // namespace

void OpeningScreen::OnEvent(Tessary::EventMessage* msg) {
    BaseUIState::OnEvent(msg);
    heard.push_back(msg->Msg);
    // The chain stops at the first type that fits, so a message adds at most one open popup. A
    // message that fits none is still in `heard`.
    if (Take<UIPopWorldMapRenewalParam>(msg, opened) || Take<UIPopUserLvUpParam>(msg, opened) ||
        Take<UIPopNewWorldRewardParam>(msg, opened) || Take<UIPopReviewParam>(msg, opened) ||
        Take<UIPopPackageParam>(msg, opened)) {
        return;
    }
}

void OpeningScreen::CloseFirst() {
    if (opened.empty()) return;
    Tessary::UI::UIBasePopupParam* param = opened.front().param;
    // The entry leaves the list before the exit runs, so a popup opened in response to that exit
    // is appended to a list that no longer holds the closed one.
    opened.erase(opened.begin());
    param->OnExit();
}

void PlayFakes::Register() {
    // Controllers are registered as makers, so each call builds a new recorder, yet all of them
    // write to the same journal. The neighbours below are shared objects, which lets a test change
    // their answers after registration.
    PlayNeighbours::factoryControllerMaker([j = journal] { return std::make_unique<FakeFactories>(j); });
    PlayNeighbours::backgroundControllerMaker([j = journal] { return std::make_unique<FakeBackground>(j); });
    PlayNeighbours::unitRegistry(units);
    PlayNeighbours::hudRegistry(hud);
    PlayNeighbours::tutorial(tutorial);
    PlayNeighbours::unlocks(unlocks);
    PlayNeighbours::worldRules(worldRules);
    PlayNeighbours::discountPackage(discount);
    PlayNeighbours::offlineReward(offline);
    // These lists are static and outlive a test; without clearing, popups left open by one test
    // would show up in the next.
    OpeningScreen::opened.clear();
    OpeningScreen::heard.clear();
}

}  // namespace playtest
