#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/world/StatSheets.h"
#include "support/FakeRecordNeighbours.h"
#include "support/SheetTables.h"
#include "tables/generated/TableDefine.h"
#include "tables/generated/TableFactory.h"
#include "tables/generated/TableFactoryEvolution.h"
#include "tables/generated/TableJunk.h"
#include "tables/generated/TableManagerSkill.h"
#include "tables/generated/TableManagers.h"
#include "tables/generated/TablePet.h"
#include "tables/generated/TableProfitLv.h"
#include "tables/generated/TableResearch.h"
#include "tables/generated/TableStat.h"
#include "tables/generated/TableWorld.h"
#include "userdata/FactoryInfo.h"
#include "userdata/GameRecordTables.h"
#include "userdata/ManagerInfo.h"
#include "userdata/PetInfo.h"
#include "userdata/ResearchInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/IFactoryStatHandler.h"
#include "world/IJunkStatHandler.h"
#include "world/IManagerStatHandler.h"
#include "world/Stat.h"
#include "world/StatResearch.h"

namespace testsupport {

// A factory as the stat set sees it. Placing a manager writes the player's record too, as the factory does.
class FakeFactoryOwner : public IFactoryStatHandler {
public:
    FakeFactoryOwner(std::string key, WorldType w) : _key(std::move(key)), _w(w) {}

    Stat* stat() const override { return _stat.get(); }
    void stat(std::unique_ptr<Stat> value) override { _stat = std::move(value); }
    const std::string& key() const override { return _key; }
    int lv() const override { return level; }
    int evLv() const override { return evolution; }
    WorldType worldType() const override { return _w; }
    const std::vector<std::string>& managerKeys() const override { return managers; }
    bool IsAuto() const override { return isAuto; }

    void Place(int slot, const std::string& manKey) {
        managers.push_back(manKey);
        User::data()->facInfo()->_PlaceManager(_key, slot, manKey);
    }

    int level = 1;
    int evolution = 0;
    bool isAuto = false;
    std::vector<std::string> managers;

private:
    std::string _key;
    WorldType _w;
    std::unique_ptr<Stat> _stat;
};

class FakeManagerOwner : public IManagerStatHandler {
public:
    FakeManagerOwner(std::string key, IFactoryStatHandler& factory) : _key(std::move(key)), _factory(factory) {}

    Stat* stat() const override { return _stat.get(); }
    void stat(std::unique_ptr<Stat> value) override { _stat = std::move(value); }
    const std::string& key() const override { return _key; }
    int lv() const override { return User::data()->manInfo()->GetLv(_key); }
    bool IsBurning() const override { return burning; }
    IFactoryStatHandler& factory() const override { return _factory; }

    bool burning = false;

private:
    std::string _key;
    IFactoryStatHandler& _factory;
    std::unique_ptr<Stat> _stat;
};

class FakeJunkOwner : public IJunkStatHandler {
public:
    FakeJunkOwner(std::string key, std::string worldKey, WorldType w)
        : _key(std::move(key)), _worldKey(std::move(worldKey)), _w(w) {}

    Stat* stat() const override { return _stat.get(); }
    void stat(std::unique_ptr<Stat> value) override { _stat = std::move(value); }
    const std::string& key() const override { return _key; }
    const std::string& worldKey() const override { return _worldKey; }
    WorldType worldType() const override { return _w; }
    int junkIndex() const override { return index; }

    int index = 0;

private:
    std::string _key;
    std::string _worldKey;
    WorldType _w;
    std::unique_ptr<Stat> _stat;
};

// The stat sheets loaded, a new player open, and the research bound.
class StatTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        sheets.Use<Tessary::Table::TableDefine>("Define", stats::DEFINE);
        sheets.Use<Tessary::Table::TableProfitLv>("ProfitLv", stats::PROFIT_LV);
        sheets.Use<Tessary::Table::TableFactoryEvolution>("FactoryEvolution", stats::EVOLUTION);
        sheets.Use<Tessary::Table::TableWorld>("World", stats::WORLD);
        sheets.Use<Tessary::Table::TableJunk>("Junk", stats::JUNK);
        sheets.Use<Tessary::Table::TableFactory>("Factory", stats::FACTORY);
        sheets.Use<Tessary::Table::TableStat>("Stat", stats::STAT);
        sheets.Use<Tessary::Table::TableManagerSkill>("ManagerSkill", stats::SKILLS);
        sheets.Use<Tessary::Table::TableManagers>("Managers", stats::MANAGERS);
        sheets.Use<Tessary::Table::TablePet>("Pet", stats::PET);
        sheets.Use<Tessary::Table::TableResearch>("Research", researchSheet);
        // The records read the same small tables.
        RecordNeighbours::tables(std::make_shared<GameRecordTables>());
        User::Init();
        User::Open();
        data = User::data();
        for (const char* key : {"F_Dig", "F_Make", "F_Laser", "F_Hammer", "F_Sale", "F_Flat", "F_Cheap", "F_EDig", "F_EMake",
                                "F_Balls"}) {
            data->facInfo()->AddFactory(key, true);
        }
        StatResearch::In()->Init();
    }

    // Owns the manager at that level.
    void Own(const std::string& manKey, int lv) { data->manInfo()->AddManager(manKey, 1)->lv = lv; }
    // Sets a research level and marks the research stale, as a completed research does.
    void Research(const std::string& key, int lv) {
        if (!data->resInfo()->HasResearch(key)) data->resInfo()->AddNew(key);
        data->resInfo()->researches.Get(key)->lv = lv;
        StatResearch::In()->SetDirty();
    }

    // A fixture may add rows before SetUp loads it.
    std::string researchSheet = stats::RESEARCH;
    SheetTables sheets;
    UserData::UserDataCore* data = nullptr;
};

}  // namespace testsupport
