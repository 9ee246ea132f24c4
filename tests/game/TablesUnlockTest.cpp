/*
 * Checks the lookup of unlock rows by their type, against the shipped table and against a sheet
 * with a single row. The log is captured as well, because a miss shows both as a null result and
 * as an error line.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tessary/Util/EnumTraits.h"
#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/TableFixtures.h"
#include "tables/Unlock.h"

namespace Unlock = Tables::Unlock;

namespace {

class TablesUnlockTest : public testsupport::FreshEngineTest {};

TEST_F(TablesUnlockTest, RowsAreFoundByTypeAndAFoundRowIsKept) {
    const auto* pet = Unlock::Get(UnlockType::Pet);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->Key(), "Unlock_Pet");
    EXPECT_EQ(Unlock::Get(UnlockType::Pet), pet);
    // The type's name and the row key are spelled differently, so the row has to be found by its
    // unlockType column and not by a key built from the name.
    EXPECT_EQ(Unlock::Get(UnlockType::Dismanatle_ManagerSlot_2)->Key(), "Unlock_ManagerSlot_Dismantle_2");
}

TEST_F(TablesUnlockTest, EveryContentTypeButNoneHasItsShippedRow) {
    platform::LogCapture log;
    for (const UnlockType type : Tessary::EnumTraits<UnlockType>::Values()) {
        if (type != UnlockType::None) {
            EXPECT_NE(Unlock::Get(type), nullptr) << Tessary::EnumToString(type);
        }
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

TEST_F(TablesUnlockTest, AMissIsLoggedOnEveryCallAndNotKept) {
    testsupport::TableFixtures tables;
    // Shop is the one type in this sheet, which makes Pet a certain miss.
    tables.Add<Tessary::Table::TableUnlock>(
        "Unlock",
        "DB_FIELD_NAMES,unlockType,condiCategory,condiAction,conTarget,require,displayState,isShowPop,iconName,"
        "FocusObject\n"
        "DB_FIELD_TYPES,enum_UnlockType,enum_CondiCategory,enum_CondiAction,string,int,enum_UnlockDisplayState,bool,"
        "string,enum_FocusObjectType\n"
        "Unlock_Shop,Shop,Quest,Clear,Quest_1,1,WorldEnter,true,,TabShop\n");
    platform::LogCapture log;
    EXPECT_EQ(Unlock::Get(UnlockType::Pet), nullptr);
    EXPECT_EQ(Unlock::Get(UnlockType::Pet), nullptr);
    // Two calls give two errors: a miss is looked up again, not remembered as null.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Pet 이 일치하는 데이터가 없습니다."));
    EXPECT_EQ(Unlock::Get(UnlockType::Shop)->require(), 1);
}

}  // namespace
