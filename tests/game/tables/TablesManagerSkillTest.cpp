/*
 * Checks which factories a skill target fits, using a table of cases run against the shared
 * factory sheet. Targets are flags that can be combined, and a combination fits when every flag in
 * it belongs to the factory.
 */
#include <gtest/gtest.h>

#include "game/tables/FactorySheets.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/Factory.h"
#include "tables/ManagerSkill.h"

namespace {

using namespace Tessary::Table;

class TablesManagerSkillTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        sheets.Use<TableFactory>("Factory", testsupport::FACTORY_SHEET);
    }
    testsupport::SheetTables sheets;
};

TEST_F(TablesManagerSkillTest, ASkillFitsAFactoryWhenAllItsTargetsAreTheFactorys) {
    using Tables::ManagerSkill::IsContainFactoryType;
    // F_Laser answers to both Manufacture and Laser but not to Hammer. Laser with Sale fails there
    // because one matching flag is not enough. Self fits a factory that exists, while the unknown
    // key F_Missing is refused even for Self.
    const struct {
        SkillTarget target;
        const char* facKey;
        bool fits;
    } cases[] = {
        {SkillTarget::Self, "F_Sale", true},
        {SkillTarget::None, "F_Bare", true},
        {SkillTarget::Sale, "F_Sale", true},
        {SkillTarget::Sale, "F_Dig", false},
        {SkillTarget::Dismantle | SkillTarget::AllDismantleManagers, "F_Dig", true},
        {SkillTarget::Manufacture, "F_Laser", true},
        {SkillTarget::Laser, "F_Laser", true},
        {SkillTarget::Hammer, "F_Laser", false},
        {SkillTarget::Laser | SkillTarget::Sale, "F_Laser", false},
        {SkillTarget::Pachinko, "F_Balls", true},
        // A factory of no kind, like the produce factory, is only itself; nothing aims at Produce.
        {SkillTarget::Produce, "F_Bare", false},
        {SkillTarget::Self, "F_Missing", false},
    };
    for (const auto& c : cases) {
        // The target is printed as a number because a combination of flags has no single name.
        // EXPECT lets the remaining cases run after a failure.
        EXPECT_EQ(IsContainFactoryType(c.target, c.facKey), c.fits) << static_cast<int>(c.target) << " on " << c.facKey;
    }
}

}  // namespace
