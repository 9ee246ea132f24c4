#include "ui/factory/UIPopManagerSelectLabView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Text/StringEx.h"
#include "game/ui/LabScreensFixture.h"
#include "platform/engine/GameObject.h"
#include "rules/Logic_SortigManager.h"
#include "ui/factory/ManagerSelectLabScrollController.h"
#include "ui/factory/UIPopConfirmPlaceManagerLabState.h"
#include "ui/factory/UIPopManagerInfoState.h"
#include "ui/factory/UIPopManagerSelectLabParam.h"
#include "ui/factory/UIPopManagerSelectLabState.h"
#include "ui/factory/UISlotManagerSelectLab.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"

using namespace labtest;

namespace {

constexpr const char* LAB = "Laboratory_1";
constexpr const char* OTHER = "Laboratory_2";
constexpr const char* LAB_DISMANTLE = "Factory_1_1_1";

// Two laboratories running researches, and main-world managers of the three kinds: two Rare dismantlers of equal
// reduction (the fourth hired before the first), an Epic dismantler, a manufacturer and a seller.
class UIPopManagerSelectLabTest : public LabScreensFixture {
protected:
    void SetUp() override {
        LabScreensFixture::SetUp();
        Labs()->AllRemoveLabs();
        Research(LAB, "Research_Dismantle_1", 3600);
        Research(OTHER, "Research_Sale_1", 3600);
        User::data()->manInfo()->mans.Clear();
        for (const char* key : {"Managers_4", "Managers_1", "Managers_9", "Managers_2", "Managers_3"})
            User::data()->manInfo()->AddManager(key, 1);
    }
    UIPopManagerSelectLabView* OpenFor(const std::string& lab) {
        return Open<UIPopManagerSelectLabState>("OpenUIPopLabManagerSelect", UIPopManagerSelectLabParam::Create(lab));
    }
    static UIPopManagerSelectLabView* Selection() { return Find<UIPopManagerSelectLabState>(); }
    static UIPopConfirmPlaceManagerLabView* Question() { return Find<UIPopConfirmPlaceManagerLabState>(); }
    static bool IconShown(int index) { return Selection()->toggleTypeGroupIcons->GetElement(index)->activeSelf(); }
};

TEST_F(UIPopManagerSelectLabTest, ListsTheSuitingManagersByReductionAndTheOthersWithTheirKindsIcons) {
    ASSERT_NE(OpenFor(LAB), nullptr) << Said();
    // Larger reductions first; the two equal ones keep the record's order.
    EXPECT_EQ(Selection()->manKeys, (std::vector<std::string>{"Managers_9", "Managers_4", "Managers_1"}));
    EXPECT_EQ(Selection()->scrollController->manKeys, Selection()->manKeys);
    EXPECT_FALSE(Selection()->curMantoggler->_toggle);
    EXPECT_FALSE(IconShown(0));
    EXPECT_TRUE(IconShown(1));
    EXPECT_TRUE(IconShown(2));

    Selection()->OnNonBtnConformity();
    EXPECT_EQ(Selection()->state, UIPopManagerSelectLabView::State::NonConformity);
    EXPECT_EQ(Selection()->manKeys, (std::vector<std::string>{"Managers_2", "Managers_3"}));
    EXPECT_FALSE(UI::UISlotManagerSelectLab::IsConformity("Managers_2", LAB));
    EXPECT_TRUE(UI::UISlotManagerSelectLab::IsConformity("Managers_9", LAB));

    // A utility research suits every main-world manager and has no other kinds.
    Research(OTHER, "Research_Utility_1", 3600);
    Selection()->OnCloseSelf();
    Frames(1);
    ASSERT_NE(OpenFor(OTHER), nullptr);
    EXPECT_EQ(Selection()->manKeys.size(), 5u);
    for (const std::string& key : Selection()->manKeys)
        EXPECT_TRUE(UI::UISlotManagerSelectLab::IsConformity(key, OTHER));
    Selection()->OnNonBtnConformity();
    EXPECT_TRUE(Selection()->manKeys.empty());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(IconShown(i)) << i;
}

// A tapped card opens the manager's info, as the other manager lists' cards do.
TEST_F(UIPopManagerSelectLabTest, ATappedCardOpensItsManagersInfo) {
    Labs()->SetManager(LAB, "Managers_9");
    ASSERT_NE(OpenFor(LAB), nullptr) << Said();
    ASSERT_TRUE(Selection()->curMan);
    ASSERT_EQ(Selection()->curMan->manKey(), "Managers_9");
    Selection()->curMan->OnClickManagerSlot();
    Frames(1);
    UIPopManagerInfoView* info = Find<UIPopManagerInfoState>();
    ASSERT_NE(info, nullptr) << Said();
    EXPECT_EQ(info->key(), "Managers_9");
}

TEST_F(UIPopManagerSelectLabTest, PlacingMovingReplacingAndTakingOffFollowTheTimeAndTheAlarms) {
    // Working on a factory slot does not keep a manager out of a laboratory, nor does the laboratory take it off.
    auto facs = User::data()->facInfo();
    while (facs->GetManagerSlotCount(LAB_DISMANTLE) < 1) facs->ExpendManagerSlot(LAB_DISMANTLE);
    facs->PlaceManager(LAB_DISMANTLE, 0, "Managers_9");
    const int bare = Labs()->GetLeftCoolTime(LAB);
    ASSERT_NE(OpenFor(LAB), nullptr) << Said();
    Selection()->OnSelectManagerLab("Managers_9");
    Frames(1);
    EXPECT_EQ(Labs()->GetManager(LAB), "Managers_9");
    EXPECT_LT(Labs()->GetLeftCoolTime(LAB), bare);
    EXPECT_EQ(Keys("OnSetLabManager"), (std::vector<std::string>{"Managers_9"}));
    EXPECT_EQ(Selection(), nullptr);
    EXPECT_TRUE(facs->IsPlacedManager("Managers_9"));

    // The laboratory's own manager again: the question, and its yes leaves it where it was.
    ASSERT_NE(OpenFor(LAB), nullptr);
    EXPECT_TRUE(Selection()->curMantoggler->_toggle);
    EXPECT_EQ(Selection()->curMan->manKey(), "Managers_9");
    Selection()->OnSelectManagerLab("Managers_9");
    Frames(1);
    ASSERT_NE(Question(), nullptr);
    Question()->OnBtnClickYes();
    Frames(1);
    EXPECT_EQ(Labs()->GetManager(LAB), "Managers_9");
    EXPECT_EQ(Selection(), nullptr);
    EXPECT_EQ(Question(), nullptr);

    // Moved to the other laboratory after the question.
    ASSERT_NE(OpenFor(OTHER), nullptr);
    Selection()->OnSelectManagerLab("Managers_9");
    Frames(1);
    ASSERT_NE(Question(), nullptr);
    Question()->OnBtnClickYes();
    Frames(1);
    EXPECT_EQ(Labs()->GetManager(OTHER), "Managers_9");
    EXPECT_FALSE(Labs()->HasManager(LAB));
    EXPECT_EQ(Labs()->GetLeftCoolTime(LAB), bare);

    // Taken off through the current-manager cell: the research runs longer and its alarm is set again.
    const int manned = Labs()->GetLeftCoolTime(OTHER);
    ASSERT_NE(OpenFor(OTHER), nullptr);
    ui->names.clear();
    ui->params.clear();
    Selection()->curMan->OnBtnClickRemoveManager();
    Frames(1);
    EXPECT_FALSE(Labs()->HasManager(OTHER));
    EXPECT_GT(Labs()->GetLeftCoolTime(OTHER), manned);
    EXPECT_EQ(Keys("OnSetLabManager"), (std::vector<std::string>{""}));
    EXPECT_FALSE(Selection()->curMantoggler->_toggle);
}

TEST_F(UIPopManagerSelectLabTest, AutomaticPlacementRePlacesTheBestFreeOneOrLeavesTheLaboratoryEmpty) {
    Labs()->SetManager(LAB, "Managers_9");
    ASSERT_NE(OpenFor(LAB), nullptr) << Said();
    Selection()->OnAutoEquipManager();
    Frames(1);
    EXPECT_EQ(Labs()->GetManager(LAB), "Managers_9");

    // The only dismantler left works in the other laboratory; a manufacturer sits here.
    User::data()->manInfo()->mans.Remove("Managers_1");
    User::data()->manInfo()->mans.Remove("Managers_4");
    Labs()->SetManager(LAB, "Managers_2");
    Labs()->SetManager(OTHER, "Managers_9");
    ASSERT_NE(OpenFor(LAB), nullptr);
    ui->names.clear();
    ui->params.clear();
    Selection()->OnAutoEquipManager();
    Frames(1);
    EXPECT_FALSE(Labs()->HasManager(LAB));
    EXPECT_EQ(Toasts().back(), StringEx::ToLang("Lo_Toast_NoManager"));
    EXPECT_EQ(Keys("OnSetLabManager"), (std::vector<std::string>{""}));
}

}  // namespace
