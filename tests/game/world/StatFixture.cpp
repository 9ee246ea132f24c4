/*
 * Sets up what the stat tests run on: small sheets, a new player who has the test factories, and
 * the research bound to both. The order matters, because the player is opened on top of the loaded
 * sheets and the research is bound last. Tests then change the player's record through the
 * helpers, and the stat code reads it from there.
 */
#include "game/world/StatFixture.h"

#include <memory>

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
#include "userdata/GameRecordTables.h"

namespace testsupport {

// The slot goes only to the record. The list keeps the order of the calls, and neither a second
// call for one slot nor a removal in the record takes a key out of it.
void FakeFactoryOwner::Place(int slot, const std::string& manKey) {
    managers.push_back(manKey);
    User::data()->facInfo()->_PlaceManager(_key, slot, manKey);
}

// Read from the record at each call, so a level changed there needs no copy in the fake.
int FakeManagerOwner::lv() const { return User::data()->manInfo()->GetLv(_key); }

void StatTest::SetUp() {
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
    // Null until here, so a derived SetUp must call this one before it uses data, Own or Research.
    data = User::data();
    for (const char* key : {"F_Dig", "F_Make", "F_Laser", "F_Hammer", "F_Sale", "F_Flat", "F_Cheap", "F_EDig", "F_EMake",
                            "F_Balls"}) {
        data->facInfo()->AddFactory(key, true);
    }
    StatResearch::In()->Init();
}

// Overwrites the level on the new record, so a test can start at any level without paying its way
// up.
void StatTest::Own(const std::string& manKey, int lv) { data->manInfo()->AddManager(manKey, 1)->lv = lv; }

void StatTest::Research(const std::string& key, int lv) {
    // Added only once, so a repeated call just changes the level.
    if (!data->resInfo()->HasResearch(key)) data->resInfo()->AddNew(key);
    data->resInfo()->researches.Get(key)->lv = lv;
    // Only the shared research is marked stale; a factory or manager set built earlier needs its
    // own SetDirty.
    StatResearch::In()->SetDirty();
}

}  // namespace testsupport
