#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/State/BaseUIState.h"
#include "rules/IDiscountPackage.h"
#include "rules/IOfflineReward.h"
#include "rules/ITutorialFlow.h"
#include "rules/IUnlockFlow.h"
#include "rules/IWorldRules.h"
#include "ui/hud/IHudRegistry.h"
#include "rules/IBackgroundController.h"
#include "rules/IFactoryController.h"
#include "rules/IUnitRegistry.h"

namespace Tessary::UI {
class UIBasePopupParam;
}

namespace playtest {

// Every neighbour of the play states as a recorder writing into one journal, so a test reads the order of calls.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    bool Has(const std::string& line) const;
    // Position of the first line equal to `line`; -1 without one.
    int At(const std::string& line) const;
};

class FakeFactories : public IFactoryController {
public:
    explicit FakeFactories(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    void OnEnter() override;
    void GenerateFactories(const std::string& key) override;
    void MoveContainer() override;
    void OnExit() override;
    void AddNewFactory(const std::string& key) override;
    std::shared_ptr<Journal> journal;
};

class FakeBackground : public IBackgroundController {
public:
    explicit FakeBackground(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    void OnEnter(WorldType type) override;
    void OnExit() override;
    std::shared_ptr<Journal> journal;
};

class FakeUnits : public IUnitRegistry {
public:
    explicit FakeUnits(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    void OnEnter() override;
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnExit() override;
    void Process() override;
    ScrapOnBelt GetScrapOnBelt() const override;
    std::shared_ptr<Journal> journal;
    std::vector<std::string> messages;
    int processed = 0;
    std::function<void()> onExit;
};

class FakeHud : public IHudRegistry {
public:
    void OnEnter() override;
    void OnExit() override;
    void Process() override;
    void OnEvent(Tessary::EventMessage*) override {}
    void Toggle(int, bool) override {}
    int entered = 0;
    int exited = 0;
    int processed = 0;
};

class FakeTutorial : public ITutorialFlow {
public:
    explicit FakeTutorial(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    bool isPlaying() const override;
    void OnExitWorld() override;
    void PlayWorldEnterTutorial() override;
    void SkipAllPassedWorld(const std::string& key) override;
    void TryShowEventOpenTutorial() override;
    std::shared_ptr<Journal> journal;
    bool playing = false;
};

class FakeUnlocks : public IUnlockFlow {
public:
    explicit FakeUnlocks(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    void UnlockAllPassed(const std::string& key) override;
    // Shows its unlocks for half a second.
    platform::Routine UnlockDisplayCo(UnlockDisplayState) override;
    std::shared_ptr<Journal> journal;
};

class FakeWorldRules : public IWorldRules {
public:
    bool IsRcvableWorldEnterReward(const std::string&) const override;
    bool IsShowReview(const std::string&) const override;
    // Keeps the record's mark, as the rules do with the payment.
    void ReceiveWorldEnterReward(const std::string& key) override;
    std::vector<std::string> received;
    bool rewards = false;
    bool review = false;
};

class FakeDiscount : public IDiscountPackage {
public:
    std::optional<std::string> GetDiscountPackage() override;
    std::optional<std::string> package;
};

class FakeOffline : public IOfflineReward {
public:
    explicit FakeOffline(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    bool IsOfflineRewardRcvable(const std::string&) const override;
    void PopOfflineReward(const std::string& key, std::function<void()> onClose) override;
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

    void OnEvent(Tessary::EventMessage* msg) override;

    // Closes the oldest open popup, as its close path does.
    static void CloseFirst();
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

    void Register();
};

}  // namespace playtest
