/*
 * Gives tests of the user records a small fixed world, adjustable rules and a recorder for
 * outgoing messages. RecordTest creates these for each test, registers them with the neighbour
 * holders and keeps shared pointers, so a test can edit a row or read the recording while the
 * records use the same object. One recorder serves as condition consumer, record log and user
 * property log, which puts log entries and dirty marks into a single ordered list. The progress
 * fakes are registered as well, because the progress records look up their own tables.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "flow/FlowNeighbours.h"
#include "flow/IUserPropertyLog.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "rules/ICondiConsumer.h"
#include "rules/ProgressionNeighbours.h"
#include "rules/RecordConditions.h"
#include "support/FakeProgressTables.h"
#include "support/FreshEngineTest.h"
#include "userdata/IRecordLog.h"
#include "userdata/IRecordRules.h"
#include "userdata/IRecordTables.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/RecordNeighbours.h"

namespace testsupport {

// A small authored world for the records: two main worlds, the gold-mine and galaxy event worlds, their
// factories and a few managers.
class FakeRecordTables : public IRecordTables {
public:
    struct WorldRow {
        WorldType type;
        int level;
        std::string chapter;
        std::vector<std::string> factories;
        int miniGameAmount;
    };

    // Each factory listed here needs a row in factories, since GetManufactureFactories looks it up
    // with at() and throws for a missing one.
    std::map<std::string, WorldRow> worlds = {
        {"World_1_1", {WorldType::Main, 1, "Chapter_1", {"Fac_1_1", "Fac_1_2", "Fac_1_3", "Fac_1_4"}, 30}},
        {"World_1_2", {WorldType::Main, 7, "Chapter_1", {"Fac_2_1", "Fac_2_2"}, 40}},
        {"World_1000_1", {WorldType::GoldMine, 1, "Chapter_1001", {"Fac_G_1", "Fac_G_2"}, 10}},
        {"World_1000_2", {WorldType::Galaxy, 1, "Chapter_1002", {"Fac_S_1"}, 10}},
    };
    // Fac_1_2 has 3 and Fac_1_3 has 2 as the third value, the reverse of their order in World_1_1.
    // Code that sorts by that number therefore gives a different result from code that follows the
    // list.
    std::map<std::string, FactoryRow> factories = {
        {"Fac_1_1", {WorldType::Main, FactoryType::Dismantle, 1, 0, 1}},
        {"Fac_1_2", {WorldType::Main, FactoryType::Manufacture, 3, 1, 1}},
        {"Fac_1_3", {WorldType::Main, FactoryType::Manufacture, 2, 1, 1}},
        {"Fac_1_4", {WorldType::Main, FactoryType::Sale, 4, 0, 2}},
        {"Fac_2_1", {WorldType::Main, FactoryType::Dismantle, 1, 0, 1}},
        {"Fac_2_2", {WorldType::Main, FactoryType::Manufacture, 2, 2, 1}},
        {"Fac_G_1", {WorldType::GoldMine, FactoryType::Dismantle, 1, 0, 1}},
        {"Fac_G_2", {WorldType::GoldMine, FactoryType::Pachinko, 2, 0, 1}},
        {"Fac_S_1", {WorldType::Galaxy, FactoryType::Dismantle, 1, 0, 1}},
    };
    std::map<std::string, ManagerRow> managers = {
        {"Man_R", {WorldType::Main, FactoryType::Dismantle, ManagerGrade::Rare}},
        {"Man_E", {WorldType::Main, FactoryType::Manufacture, ManagerGrade::Epic}},
        {"Man_L", {WorldType::Main, FactoryType::None, ManagerGrade::Legend}},
        {"Man_G1", {WorldType::GoldMine, FactoryType::Dismantle, ManagerGrade::Rare}},
        {"Man_G2", {WorldType::GoldMine, FactoryType::Pachinko, ManagerGrade::Epic}},
    };
    float startMoney = 150.0f;
    int eventNoNow = 1;

    std::optional<WorldType> GetWorldType(const std::string& key) const override {
        const auto it = worlds.find(key);
        return it == worlds.end() ? std::nullopt : std::optional(it->second.type);
    }
    // An unknown world throws std::out_of_range here and in the other at() lookups, while
    // GetWorldType answers with no value; code has to check the type before asking for details.
    int GetWorldLevel(const std::string& key) const override { return worlds.at(key).level; }
    std::string GetChapter(const std::string& key) const override { return worlds.at(key).chapter; }
    int GetRewardAmountMiniGame(const std::string& key) const override { return worlds.at(key).miniGameAmount; }
    std::vector<std::string> GetWorldFactories(const std::string& key) const override {
        return worlds.at(key).factories;
    }
    // Keeps the order of the world's list: World_1_1 gives Fac_1_2 and Fac_1_3, and World_1000_1,
    // which has no manufacture factory, gives an empty list.
    std::vector<std::string> GetManufactureFactories(const std::string& key) const override {
        std::vector<std::string> out;
        for (const auto& f : worlds.at(key).factories) {
            if (factories.at(f).factoryType == FactoryType::Manufacture) out.push_back(f);
        }
        return out;
    }
    // Builds a key for whatever number it gets, without checking for a row: 3 gives World_1000_3,
    // for which GetWorldType has no value unless a test adds that world.
    std::string GetEventWorldKey(int no) const override { return "World_1000_" + std::to_string(no); }
    std::optional<FactoryRow> GetFactory(const std::string& key) const override {
        const auto it = factories.find(key);
        return it == factories.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<ManagerRow> GetManager(const std::string& key) const override {
        const auto it = managers.find(key);
        return it == managers.end() ? std::nullopt : std::optional(it->second);
    }
    float GetStartMoney() const override { return startMoney; }
    // Ignores the time passed in, so advancing the clock does not change the event; a test sets
    // eventNoNow for that.
    int GetCurrentEventNo(int64_t) const override { return eventNoNow; }
    // Cycles through three events: 1 gives 2, 2 gives 3, and 3 wraps round to 1.
    int GetNextEventNo(int no) const override { return no + 1 > 3 ? 1 : no + 1; }
};

// Start levels by grade as the authored card table gives them: Rare 1, Epic 3, Legend 5.
class FakeRecordRules : public IRecordRules {
public:
    // Not owned, and needed before GetManagerStartLv is called; RecordTest points it at its own
    // tables right after creating both.
    const FakeRecordTables* tables = nullptr;
    std::set<std::string> upgradable;
    PassState passState = PassState::Opened;

    int GetManagerStartLv(const std::string& key) const override {
        const auto row = tables->GetManager(key);
        // Relies on the grades being numbered from 0 in the order Rare, Epic, Legend: Man_E is
        // Epic, so 1 + 2 * 1 = 3. A manager without a row starts at 1.
        return row ? 1 + 2 * static_cast<int>(row->grade) : 1;
    }
    bool IsUpgradable(const std::string& key) const override { return upgradable.count(key) > 0; }
    PassState GetEventPassState() const override { return passState; }
};

// Records, in order, what the facade sent and what reached the condition hub's listeners (it listens first).
class RecordingNeighbours : public ICondiConsumer, public IRecordLog, public IUserPropertyLog {
public:
    // Kept apart from events, so the order of a condition relative to a log entry cannot be read
    // from the two lists.
    std::vector<CondiInfo> conditions;
    std::vector<std::string> events;
    int dirtyMarks = 0;

    void OnCondiChanged(const CondiInfo& c) override { conditions.push_back(c); }
    // Written as text so that a test can compare whole sequences: kind and amount are kept, the
    // Contents argument is dropped.
    void SendAddAsset(AssetKind kind, int amount, Contents) override {
        events.push_back("log:addAsset:" + Tessary::EnumToString(kind) + ":" + std::to_string(amount));
    }
    void SendSubAsset(AssetKind kind, int amount, Contents) override {
        events.push_back("log:subAsset:" + Tessary::EnumToString(kind) + ":" + std::to_string(amount));
    }
    void SendAddBigset(BigsetKind kind, const Tessary::BigNum&, Contents) override {
        // Only the kind is noted; a test that cares about the big number has to check the record
        // itself.
        events.push_back("log:addBigset:" + Tessary::EnumToString(kind));
    }
    void SendGetManager(const std::string& key, int count, Contents) override {
        events.push_back("log:manager:" + key + ":" + std::to_string(count));
    }
    void SendGetPet(const std::string& key, Contents) override { events.push_back("log:pet:" + key); }
    void SendEventEnd() override { events.push_back("log:eventEnd"); }
    void SetDirtyProperty() override {
        // Noted twice on purpose of use: the counter answers how often, the entry in events shows
        // where between the log messages it came.
        ++dirtyMarks;
        events.push_back("dirty");
    }
};

// A fresh engine with the records' neighbours registered and the wall clock held at a fixed universal time
// (no zone offset, so stamps are universal milliseconds).
class RecordTest : public FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // The manual clock goes in before any record can be made, so stamps depend on this fixed
        // time and not on the machine. It moves only when a test advances or sets it.
        clock = &platform::WallClock::InstallManual(
            platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc), platform::TimeSpan());
        tables = std::make_shared<FakeRecordTables>();
        rules = std::make_shared<FakeRecordRules>();
        // A plain pointer is enough, because the fixture's shared pointer keeps the tables alive.
        rules->tables = tables.get();
        recorder = std::make_shared<RecordingNeighbours>();
        RecordNeighbours::tables(tables);
        RecordNeighbours::rules(rules);
        // The same recorder is registered three times, here, as the record log and as the user
        // property log, so its lists cover one shared history.
        ProgressionNeighbours::consumer(ProgressionNeighbours::Stage::Quest, recorder);
        RecordNeighbours::log(recorder);
        // The facade's grants and spends reach the condition hub, as the program registers it.
        RecordNeighbours::conditions(std::make_shared<RecordConditions>());
        FlowNeighbours::userPropertyLog(recorder);
        // The progress records (quests, shop, passes, perks) answer from their own small tables.
        progressTables = std::make_shared<FakeProgressTables>();
        // Copies the world types once, so both fakes agree at the start. A world that a test adds
        // to tables later must be added to progressTables too.
        for (const auto& [key, row] : tables->worlds) progressTables->worlds[key] = row.type;
        progressRules = std::make_shared<FakeProgressRules>();
        ProgressNeighbours::tables(progressTables);
        ProgressNeighbours::rules(progressRules);
    }
    void TearDown() override {
        // Takes the manual clock out before the engine is torn down, so the next test does not
        // inherit its time.
        platform::WallClock::Install(nullptr);
        FreshEngineTest::TearDown();
    }

    // Borrowed from WallClock; valid from SetUp until TearDown installs null.
    platform::ManualWallClock* clock = nullptr;
    // ProgressTest declares members of the same names, tables and rules, which hide these two and
    // hold the progress fakes; there these are reached as recordTables and recordRules.
    std::shared_ptr<FakeRecordTables> tables;
    std::shared_ptr<FakeRecordRules> rules;
    std::shared_ptr<RecordingNeighbours> recorder;
    std::shared_ptr<FakeProgressTables> progressTables;
    std::shared_ptr<FakeProgressRules> progressRules;
};

}  // namespace testsupport
