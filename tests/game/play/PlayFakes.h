#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/BaseUIState.h"
#include "rules/PlayNeighbours.h"
#include "platform/engine/YieldInstruction.h"
#include "rules/IDiscountPackage.h"
#include "rules/IOfflineReward.h"
#include "rules/ITutorialFlow.h"
#include "rules/IUnlockFlow.h"
#include "rules/IWorldRules.h"
#include "services/UIPopReviewParam.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "ui/hud/IHudRegistry.h"
#include "ui/lobby/UIPopPackageParam.h"
#include "ui/progression/UIPopNewWorldRewardParam.h"
#include "ui/progression/UIPopUserLvUpParam.h"
#include "ui/progression/UIPopWorldMapRenewalParam.h"
#include "rules/IBackgroundController.h"
#include "rules/IFactoryController.h"
#include "rules/IUnitRegistry.h"

namespace playtest {

// Every neighbour of the play states as a recorder writing into one journal, so a test reads the order of calls.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    bool Has(const std::string& line) const {
        for (const auto& l : lines) {
            if (l == line) return true;
        }
        return false;
    }
    // Position of the first line equal to `line`; -1 without one.
    int At(const std::string& line) const {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] == line) return static_cast<int>(i);
        }
        return -1;
    }
};

class FakeFactories : public IFactoryController {
public:
    explicit FakeFactories(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    void OnEnter() override { journal->Add("fac:enter"); }
    void GenerateFactories(const std::string& key) override { journal->Add("fac:generate:" + key); }
    void MoveContainer() override { journal->Add("fac:move"); }
    void OnExit() override { journal->Add("fac:exit"); }
    void AddNewFactory(const std::string& key) override { journal->Add("fac:add:" + key); }
    std::shared_ptr<Journal> journal;
};

class FakeBackground : public IBackgroundController {
public:
    explicit FakeBackground(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    void OnEnter(WorldType type) override { journal->Add("bg:enter:" + std::to_string(static_cast<int>(type))); }
    void OnExit() override { journal->Add("bg:exit"); }
    std::shared_ptr<Journal> journal;
};

class FakeUnits : public IUnitRegistry {
public:
    explicit FakeUnits(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    void OnEnter() override { journal->Add("units:enter"); }
    void OnEvent(Tessary::EventMessage* msg) override { messages.push_back(msg->Msg); }
    void OnExit() override {
        journal->Add("units:exit");
        if (onExit) onExit();
    }
    void Process() override { ++processed; }
    ScrapOnBelt GetScrapOnBelt() const override { return {}; }
    std::shared_ptr<Journal> journal;
    std::vector<std::string> messages;
    int processed = 0;
    std::function<void()> onExit;
};

class FakeHud : public IHudRegistry {
public:
    void OnEnter() override { ++entered; }
    void OnExit() override { ++exited; }
    void Process() override { ++processed; }
    int entered = 0;
    int exited = 0;
    int processed = 0;
};

class FakeTutorial : public ITutorialFlow {
public:
    explicit FakeTutorial(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    bool isPlaying() const override { return playing; }
    void OnExitWorld() override { journal->Add("tutorial:exitWorld"); }
    void PlayWorldEnterTutorial() override { journal->Add("tutorial:worldEnter"); }
    void SkipAllPassedWorld(const std::string& key) override { journal->Add("tutorial:skipPassed:" + key); }
    void TryShowEventOpenTutorial() override { journal->Add("tutorial:eventOpen"); }
    std::shared_ptr<Journal> journal;
    bool playing = false;
};

class FakeUnlocks : public IUnlockFlow {
public:
    explicit FakeUnlocks(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    void UnlockAllPassed(const std::string& key) override { journal->Add("unlock:allPassed:" + key); }
    // Shows its unlocks for half a second.
    platform::Routine UnlockDisplayCo(UnlockDisplayState) override {
        journal->Add("unlock:display");
        const platform::WaitForSeconds wait(0.5f);
        co_yield wait;
        journal->Add("unlock:displayed");
    }
    std::shared_ptr<Journal> journal;
};

class FakeWorldRules : public IWorldRules {
public:
    bool IsRcvableWorldEnterReward(const std::string&) const override { return rewards; }
    bool IsShowReview(const std::string&) const override { return review; }
    // Keeps the record's mark, as the rules do with the payment.
    void ReceiveWorldEnterReward(const std::string& key) override {
        received.push_back(key);
        if (UserData::UserDataCore* core = User::data()) core->world()->ReceiveWorldReward(key);
    }
    std::vector<std::string> received;
    bool rewards = false;
    bool review = false;
};

class FakeDiscount : public IDiscountPackage {
public:
    std::optional<std::string> GetDiscountPackage() override { return package; }
    std::optional<std::string> package;
};

class FakeOffline : public IOfflineReward {
public:
    explicit FakeOffline(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    bool IsOfflineRewardRcvable(const std::string&) const override { return rcvable; }
    void PopOfflineReward(const std::string& key, std::function<void()> onClose) override {
        journal->Add("offline:pop:" + key);
        closes.push_back(std::move(onClose));
    }
    std::shared_ptr<Journal> journal;
    bool rcvable = false;
    std::vector<std::function<void()>> closes;
};

// A screen that opens every awaited popup of the world start-up by taking its parameter, as a popup state does;
// the test closes one by running its exit.
class OpeningScreen : public Tessary::BaseUIState {
public:
    struct Opened {
        std::string name;
        Tessary::UI::UIBasePopupParam* param;
    };
    static inline std::vector<Opened> opened;
    static inline std::vector<std::string> heard;

    void OnEvent(Tessary::EventMessage* msg) override {
        BaseUIState::OnEvent(msg);
        heard.push_back(msg->Msg);
        if (Take<UIPopWorldMapRenewalParam>(msg) || Take<UIPopUserLvUpParam>(msg) ||
            Take<UIPopNewWorldRewardParam>(msg) || Take<UIPopReviewParam>(msg) || Take<UIPopPackageParam>(msg)) {
            return;
        }
    }

    // Closes the oldest open popup, as its close path does.
    static void CloseFirst() {
        if (opened.empty()) return;
        Tessary::UI::UIBasePopupParam* param = opened.front().param;
        opened.erase(opened.begin());
        param->OnExit();
    }

private:
    template <class T>
    static bool Take(Tessary::EventMessage* msg) {
        T* param = nullptr;
        if (!Tessary::TryCast(msg->InParams, param) || param == nullptr) return false;
        param->isOpened = true;
        opened.push_back({msg->Msg, param});
        return true;
    }
};

// Registers every recorder; the test keeps the handles.
struct PlayFakes {
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<FakeUnits> units = std::make_shared<FakeUnits>(journal);
    std::shared_ptr<FakeHud> hud = std::make_shared<FakeHud>();
    std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>(journal);
    std::shared_ptr<FakeUnlocks> unlocks = std::make_shared<FakeUnlocks>(journal);
    std::shared_ptr<FakeWorldRules> worldRules = std::make_shared<FakeWorldRules>();
    std::shared_ptr<FakeDiscount> discount = std::make_shared<FakeDiscount>();
    std::shared_ptr<FakeOffline> offline = std::make_shared<FakeOffline>(journal);

    void Register() {
        PlayNeighbours::factoryControllerMaker([j = journal] { return std::make_unique<FakeFactories>(j); });
        PlayNeighbours::backgroundControllerMaker([j = journal] { return std::make_unique<FakeBackground>(j); });
        PlayNeighbours::unitRegistry(units);
        PlayNeighbours::hudRegistry(hud);
        PlayNeighbours::tutorial(tutorial);
        PlayNeighbours::unlocks(unlocks);
        PlayNeighbours::worldRules(worldRules);
        PlayNeighbours::discountPackage(discount);
        PlayNeighbours::offlineReward(offline);
        OpeningScreen::opened.clear();
        OpeningScreen::heard.clear();
    }
};

}  // namespace playtest
