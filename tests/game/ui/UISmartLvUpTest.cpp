#include "ui/factory/UISmartLvUp.h"

#include <gtest/gtest.h>

#include <memory>

#include "flow/CachedDataManager.h"
#include "platform/engine/GameObject.h"
#include "userdata/Bigset.h"
#include "world/ProfitPerSec.h"
#include "support/FactoryWorld.h"
#include "world/Factory.h"
#include "world/FactoryController.h"
#include "world/FactoryModel.h"
#include "world/UnitManager.h"

namespace {

class UISmartLvUpTest : public testsupport::FactoryWorldTest {
protected:
    void SetUp() override {
        FactoryWorldTest::SetUp();
        controller = std::make_unique<FactoryController>(holder);
        controller->GenerateFactories(EVENT_WORLD);
        panel = platform::GameObject::Create("SmartLvUp")->AddComponent<UI::UISmartLvUp>();
    }
    static const std::string& KeyOf(const Factory* factory) { return factory->GetModel()->key(); }
    std::unique_ptr<FactoryController> controller;
    UI::UISmartLvUp* panel = nullptr;
};

TEST_F(UISmartLvUpTest, TheCheapestNextPurchaseWinsAndATieKeepsTheEarlierFloor) {
    // At level 1 the dismantle floor's next level is the cheapest purchase.
    EXPECT_EQ(KeyOf(panel->GetCheapestLvUpCostFactory()), "Fac_D");

    // Raise the bought floors until the two unbought lines (50 each) are the cheapest.
    for (const char* key : {"Fac_D", "Fac_P", "Fac_M1", "Fac_S", "Fac_K"}) Facs().LvUp(key, 4);
    for (const auto& ref : UnitManager::In()->factories()) {
        const Factory* factory = ref.get();
        if (Facs().IsActivation(KeyOf(factory))) {
            ASSERT_GT(UI::UISmartLvUp::GetOneLvUpCost(*factory), Tessary::BigNum(50)) << KeyOf(factory);
        }
    }
    EXPECT_EQ(KeyOf(panel->GetCheapestLvUpCostFactory()), "Fac_M2");
    EXPECT_EQ(KeyOf(panel->_curCheapeastFac.get()), "Fac_M2");

    // Buying the floor found, like every other purchase, makes the profit figures recompute on their next read.
    CachedDataManager* cached = CachedDataManager::In();
    (void)cached->GetProfitPerSec();
    ASSERT_FALSE(cached->profitPerSec->IsDirty());
    User::data()->bigset()->Set(BigsetKind::Gold, Tessary::BigNum(70));
    EXPECT_TRUE(panel->OnClickPurchaseFactoryYes());
    EXPECT_TRUE(Facs().IsActivation("Fac_M2"));
    EXPECT_EQ(User::data()->bigset()->Get(BigsetKind::Gold), Tessary::BigNum(20));
    EXPECT_TRUE(cached->profitPerSec->IsDirty());
    // Short at the answer: nothing is taken.
    panel->_curCheapeastFac = UnitManager::In()->GetFactory("Fac_M3");
    EXPECT_FALSE(panel->OnClickPurchaseFactoryYes());
    EXPECT_FALSE(Facs().IsActivation("Fac_M3"));
    EXPECT_EQ(User::data()->bigset()->Get(BigsetKind::Gold), Tessary::BigNum(20));
}

}  // namespace
