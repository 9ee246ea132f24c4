#include "ui/factory/UISmartLvUp.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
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
    static const std::string& KeyOf(const Factory* factory) { return factory->GetModel()->key; }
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
}

}  // namespace
