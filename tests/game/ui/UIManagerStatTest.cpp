/*
 * Checks the manager stat widget, whose type selects the main, sub or third stat of a manager; a
 * refresh writes its value at the owned level and the gain over the level before. The expected
 * main stat numbers are asked from StatCalcManager, not written out, so they follow its data.
 */
#include "ui/widget/UIManagerStat.h"

#include <gtest/gtest.h>

#include "game/world/StatFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/text/TMPText.h"
#include "rules/StatCalcManager.h"

namespace {

UI::TMPText* Text(const char* name, platform::Transform* parent) {
    auto* go = platform::GameObject::CreateWith<platform::RectTransform>(name, parent);
    go->AddComponent<platform::Label>();
    return go->AddComponent<UI::TMPText>();
}

class UIManagerStatTest : public testsupport::StatTest {
protected:
    // Builds a widget of one type with its three texts as children. The info text starts as
    // "before", so a refresh that writes no value can be told by that word still standing.
    UI::UIManagerStat* Widget(ManagerStatType type) {
        auto* go = platform::GameObject::CreateWith<platform::RectTransform>("Stat");
        auto* stat = go->AddComponent<UI::UIManagerStat>();
        stat->type = type;
        stat->txtStatName = Text("Name", go->transform());
        stat->txtStatInfo = Text("Info", go->transform());
        stat->txtStatChangeValue = Text("Change", go->transform());
        stat->txtStatInfo->SetText("before");
        return stat;
    }
};

// Man_Dig: main M_Atk, sub M_Crit (5 %), third M_AtkSpd.
TEST_F(UIManagerStatTest, EachStatKindWritesItsOwnValueAndTheGainOfALevelUp) {
    Own("Man_Dig", 1);
    UI::UIManagerStat* crit = Widget(ManagerStatType::Sub);
    crit->OnRefresh("Man_Dig", true);
    EXPECT_EQ(crit->txtStatChangeValue->text(), "+0");
    EXPECT_EQ(crit->txtStatInfo->text(), "5%");

    Own("Man_Dig", 2);
    UI::UIManagerStat* atk = Widget(ManagerStatType::Main);
    atk->OnRefresh("Man_Dig", true);
    const Tessary::BigNum now = StatCalcManager::GetManagerMainStat("Man_Dig", 2, STAT::M_Atk);
    const Tessary::BigNum before = StatCalcManager::GetManagerMainStat("Man_Dig", 1, STAT::M_Atk);
    EXPECT_EQ(atk->GetCurStat("Man_Dig"), now);
    // GetPrivStat() answers for one level below the owned one, here level 1.
    EXPECT_EQ(atk->GetPrivStat("Man_Dig"), before);
    // The value is a factor with its own number format, while the gain below uses the plain
    // ToString().
    EXPECT_EQ(atk->txtStatInfo->text(), "x " + now.ToString(1, true));
    EXPECT_EQ(atk->txtStatChangeValue->text(), "+" + (now - before).ToString());

    // The attack speed has no text of its own here; a manager without a third stat hides the widget.
    UI::UIManagerStat* speed = Widget(ManagerStatType::Third);
    speed->OnRefresh("Man_Dig", false);
    // Man_Dig has a third stat, so the widget stays active although its value text is left alone.
    EXPECT_EQ(speed->txtStatInfo->text(), "before");
    EXPECT_TRUE(speed->gameObject()->activeSelf());
}

}  // namespace
