#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/State/BaseGameSubState.h"
#include "Tessary/State/BaseUISubState.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "rules/ICondiConsumer.h"
#include "rules/IConditionRegistry.h"
#include "rules/ProgressionNeighbours.h"
#include "support/FakeProgressNeighbours.h"
#include "userdata/GameRecordTables.h"
#include "userdata/RecordNeighbours.h"

namespace testsupport {

// What a test saw, in order: conditions heard by the recording listeners ("quest:", "tutorial:") and messages
// of the two buses ("ui:", "game:").
using Journal = std::vector<std::string>;

inline std::string ConditionText(const CondiInfo& c);

// A hub listener that writes each condition it hears, then runs the test's reaction.
class RecordingConsumer : public ICondiConsumer {
public:
    RecordingConsumer(std::string tag, Journal* journal) : tag(std::move(tag)), journal(journal) {}
    void OnCondiChanged(const CondiInfo& info) override {
        heard.push_back(info);
        journal->push_back(tag + ":" + ConditionText(info));
        if (onCondition) onCondition(info);
    }
    std::string tag;
    Journal* journal;
    std::vector<CondiInfo> heard;
    std::function<void(const CondiInfo&)> onCondition;
};

// Writes every message of its bus to the journal, keeping the last parameters, then runs the test's reaction.
template <class Base>
class BusRecorder : public Base {
public:
    void OnEvent(Tessary::EventMessage* msg) override {
        Base::OnEvent(msg);
        if (journal) journal->push_back(tag + ":" + msg->Msg);
        lastParams = msg->InParams;
        if (onMessage) onMessage(msg);
    }
    std::string tag;
    Journal* journal = nullptr;
    Tessary::IEventParamPtr lastParams;
    std::function<void(Tessary::EventMessage*)> onMessage;
};
using UIBusRecorder = BusRecorder<Tessary::BaseUISubState>;
using GameBusRecorder = BusRecorder<Tessary::BaseGameSubState>;

// A world registry of listed factory units with their placed managers and staff.
struct FakeConditionRegistry : IConditionRegistry {
    std::vector<std::string> factories;
    std::map<std::string, int> managersOf;
    std::map<std::string, int> staffOf;
    int totalStaff = 0;

    std::vector<std::string> GetFactoryKeys() const override { return factories; }
    int GetManagerCount(const std::string& facKey) const override { return Find(managersOf, facKey); }
    int GetStaffCount(const std::string& facKey) const override { return Find(staffOf, facKey); }
    int GetTotalStaffPlacedCount() const override { return totalStaff; }
    std::optional<float> GetFactoryY(const std::string& facKey) const override {
        const auto it = heights.find(facKey);
        return it == heights.end() ? std::nullopt : std::optional<float>(it->second);
    }
    std::optional<float> GetTruckY() const override { return truckY; }
    std::map<std::string, float> heights;
    std::optional<float> truckY;

private:
    static int Find(const std::map<std::string, int>& counts, const std::string& key) {
        const auto it = counts.find(key);
        return it == counts.end() ? 0 : it->second;
    }
};

// The progress records over the shipped tables (worlds, factories, managers, quests, unlocks), a player in the
// first world, the event pass of the gold mine open, and recorders on both buses. The hub's quest and tutorial
// stages are left to the test (RecordQuestAndTutorial); the unlock stage is the game's own.
class ProgressionTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        RecordNeighbours::tables(std::make_shared<GameRecordTables>());
        ProgressionNeighbours::consumer(ProgressionNeighbours::Stage::Quest, nullptr);
        tables->defines["EVENT_CYCLE_VERSION"] = 3.0f;
        tables->baseTs = Now();
        tables->eventTerms = {{1000, 200}, {1000, 200}, {1000, 200}};
        tables->eventWorlds = {{1, "World_1000_1"}, {2, "World_1000_2"}, {3, "World_1000_3"}};
        tables->worlds = {{"World_1_1", WorldType::Main},          {"World_1_2", WorldType::Main},
                          {"World_1_3", WorldType::Main},          {"World_1_7", WorldType::Main},
                          {"World_2_1", WorldType::Main},          {"World_2_2", WorldType::Main},
                          {"World_5_11", WorldType::Main},         {"World_1000_1", WorldType::GoldMine},
                          {"World_1000_2", WorldType::Galaxy},     {"World_1000_3", WorldType::DiamondMine}};
        // The event clock may move the record on to the next event world: each has the same two levels.
        for (const WorldType type : {WorldType::GoldMine, WorldType::Galaxy, WorldType::DiamondMine}) {
            tables->eventPass[type] = {{"EventPass_1", 1, 10.0}, {"EventPass_2", 2, 20.0}};
        }
        User::Init();
        User::data()->DBConnect(UserData::DBType::None);
        User::data()->InitDatas();
        User::data()->SetStartData();
        User::NewWorld("World_1_1");

        auto* ui = Tessary::UIStateManager::Instance()->AddSubStateImmediately<UIBusRecorder>();
        ui->tag = "ui";
        ui->journal = &journal;
        uiBus = ui;
        auto* game = Tessary::GameStateManager::Instance()->AddSubStateImmediately<GameBusRecorder>();
        game->tag = "game";
        game->journal = &journal;
        gameBus = game;
    }

    // Recording listeners on the quest and tutorial stages, around the game's own unlock stage.
    void RecordQuestAndTutorial() {
        quest = std::make_shared<RecordingConsumer>("quest", &journal);
        tutorial = std::make_shared<RecordingConsumer>("tutorial", &journal);
        ProgressionNeighbours::consumer(ProgressionNeighbours::Stage::Quest, quest);
        ProgressionNeighbours::consumer(ProgressionNeighbours::Stage::Tutorial, tutorial);
    }

    // The journal lines that start with the prefix.
    Journal Lines(const std::string& prefix) const {
        Journal out;
        for (const auto& line : journal) {
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        }
        return out;
    }

    Journal journal;
    UIBusRecorder* uiBus = nullptr;
    GameBusRecorder* gameBus = nullptr;
    std::shared_ptr<RecordingConsumer> quest;
    std::shared_ptr<RecordingConsumer> tutorial;
};

inline std::string ConditionText(const CondiInfo& c) {
    return Tessary::EnumToString(c.category) + "/" + c.target + "/" + Tessary::EnumToString(c.action) + "/" +
           Tessary::EnumToString(c.checkType) + "/" + fmt::format("{}", static_cast<double>(c.value));
}

}  // namespace testsupport
