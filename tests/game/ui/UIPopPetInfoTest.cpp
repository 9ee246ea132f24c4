/*
 * Drives the pet info popup through its own handlers and checks what a press changes in the user
 * record, on screen and on the message buses. A test first sets the pet coins and the pet's level,
 * then opens the popup by message and presses a button on its view. The results are read from the
 * record, the view's texts and two logs, one for the UI bus and one for the game bus. Clear
 * empties both logs just before the action under test, so that the counts after it leave out the
 * messages of the setup and the opening.
 */
#include "ui/factory/UIPopPetInfoView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "game/lobby/LobbyRunFixture.h"
#include "game/rules/RuleBusLog.h"
#include "kinds/AssetKind.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "tables/PetUp.h"
#include "ui/ColorConfig.h"
#include "flow/ToastParam.h"
#include "ui/factory/UIPopManagerInfoParam.h"
#include "ui/factory/UIPopPetInfoParam.h"
#include "ui/factory/UIPopPetInfoState.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "ui/widget/UIButtonPayment.h"
#include "ui/widget/UIPetStat.h"
#include "userdata/Asset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/PetInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/Manager.h"
#include "world/Pet.h"
#include "world/UnitManager.h"

using namespace lobbytest;

namespace {

constexpr const char* PET = "Pet_1";           // grade 1, Managers_1's pet
constexpr const char* TOP_PET = "Pet_7";       // grade 2
constexpr const char* PET_MANAGER = "Managers_1";
constexpr const char* PET_DISMANTLE = "Factory_1_1_1";

class UIPopPetInfoTest : public LobbyRunFixture {
protected:
    void SetUp() override {
        LobbyRunFixture::SetUp();
        ui = testsupport::RuleUIBusLog::Add();
        game = testsupport::RuleBusLog::Add();
    }
    static std::shared_ptr<UserData::PetInfo> Pets() { return User::data()->petInfo(); }
    // Tests set this to the exact price, so a balance of 0 afterwards shows that the price was
    // taken once and in full.
    static int Coins() { return User::data()->asset()->Get(AssetKind::PetCoin); }
    static void SetCoins(int amount) { User::data()->asset()->Set(AssetKind::PetCoin, amount); }
    // Takes the level the pet has now, not the one it will reach: Price(0) is the purchase,
    // Price(1) the step from level 1 to 2.
    static int Price(int level) { return Tables::PetUp::GetNextLevelReqPetCoin(level); }

    void Open(const std::string& key) {
        Tessary::UIStateManager::Send("OpenUIPopPetInfo", UIPopPetInfoParam::Create(key));
        Frames(1);
    }
    // Searches the open popups anew on each call and gives null once this one has closed, so a
    // test asks again after running frames instead of keeping an old pointer.
    static UIPopPetInfoView* View() {
        for (Tessary::BaseUISubState* popup : Popups())
            if (auto* state = dynamic_cast<UIPopPetInfoState*>(popup)) return state->View();
        return nullptr;
    }
    // Names and params are parallel lists, where the same index is the same message, so they must
    // be emptied together.
    void Clear() {
        ui->names.clear();
        ui->params.clear();
        game->names.clear();
        game->params.clear();
    }
    std::vector<std::string> Toasts() const { return ui->Toasts(); }
    static int Heard(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    // Both are null until SetUp has run and are not deleted here.
    testsupport::RuleUIBusLog* ui = nullptr;
    testsupport::RuleBusLog* game = nullptr;
};

TEST_F(UIPopPetInfoTest, BuyingAPetGrantsItAtLevelOneShowsTheRewardPageAndItsManagerUnitSpawnsIt) {
    // The pet's manager works in the first factory, so its unit stands in the world.
    User::data()->manInfo()->AddManager(PET_MANAGER, 0);
    User::data()->facInfo()->PlaceManager(PET_DISMANTLE, 0, PET_MANAGER);
    // Placing the manager writes the record, while this message asks for the unit. The constants
    // are wrapped so that they travel as std::string and not as char pointers.
    Tessary::GameStateManager::Send("SpawnManager", std::string(PET_DISMANTLE), std::string(PET_MANAGER), 0);
    Frames(2);
    Manager* unit = nullptr;
    for (const auto& ref : UnitManager::In()->managers())
        if (ref && ref->key() == PET_MANAGER) unit = ref.get();
    ASSERT_NE(unit, nullptr) << Said();
    // There must be no pet before the purchase, or finding one on the unit afterwards would prove
    // nothing.
    ASSERT_EQ(unit->GetComponentInChildren<Pet>(), nullptr);

    SetCoins(Price(0));
    Open(PET);
    UIPopPetInfoView* view = View();
    ASSERT_NE(view, nullptr) << Said();
    EXPECT_EQ(view->txtLvUp->text(), StringEx::ToLang("Lo_UI_Purchase"));
    EXPECT_EQ(view->paymentLvUp->txtCost->text(), std::to_string(Price(0)));
    EXPECT_FALSE(view->toggler->_toggle);

    Clear();
    view->paymentLvUp->OnClick();
    Frames(2);
    EXPECT_EQ(Pets()->GetLv(PET), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Heard(ui->names, "OpenUIRewardPage"), 1);
    EXPECT_EQ(Heard(ui->names, "PetLvUp"), 1);
    EXPECT_EQ(Heard(game->names, "PetLvUp"), 1);
    ASSERT_EQ(Heard(game->names, "PlacementPet"), 1);
    EXPECT_NE(unit->GetComponentInChildren<Pet>(), nullptr) << "the manager unit spawned its pet";
    // The purchase leaves the popup open, now drawn for an owned pet: the button reads level up
    // and the toggler is on.
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->txtLvUp->text(), StringEx::ToLang("Lo_UI_LvUP"));
    EXPECT_EQ(View()->textLv->text(), "1");
    EXPECT_TRUE(View()->toggler->_toggle);
}

TEST_F(UIPopPetInfoTest, LevellingUpSpendsTheLevelsPriceAndShowsTheStatGain) {
    Pets()->AddPet(PET);
    // AddPet leaves the pet at level 1, so the next step costs Price(1).
    SetCoins(Price(1));
    Open(PET);
    ASSERT_NE(View(), nullptr) << Said();
    EXPECT_EQ(View()->paymentLvUp->txtCost->text(), std::to_string(Price(1)));
    Clear();
    View()->paymentLvUp->OnClick();
    Frames(1);
    EXPECT_EQ(Pets()->GetLv(PET), 2);
    EXPECT_EQ(Coins(), 0);
    // Comparing the whole list also rules out a second toast.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{StringEx::ToLang("Lo_UI_LvUP")}));
    EXPECT_EQ(Heard(game->names, "PlacementPet"), 0);
    EXPECT_EQ(Heard(ui->names, "OpenUIRewardPage"), 0);
    EXPECT_EQ(View()->textLv->text(), "2");
    EXPECT_FALSE(View()->petStat->txtStatChangeValue->text().empty());

    // Short by one coin, or at the top: a toast and nothing spent.
    SetCoins(Price(2) - 1);
    // No frame runs between this press and the check, so the toast has to be sent within the click
    // itself.
    Clear();
    View()->paymentLvUp->OnClick();
    EXPECT_EQ(Toasts(), (std::vector<std::string>{StringEx::ToLang("Lo_Toast_WealthLack")}));
    EXPECT_EQ(Pets()->GetLv(PET), 2);
    // The pet stands at level 2, so adding the last row's level less 2 lands exactly on that row's
    // level: with a last level of 10, 2 + 8 = 10.
    Pets()->AddLv(PET, Tables::PetUp::GetList().back()->level() - 2);
    // Plenty of coins, so that the refusal can only come from the level.
    SetCoins(1000000);
    // The record was changed behind the popup's back, so it is redrawn by hand before its texts
    // are read.
    View()->OnRefresh();
    EXPECT_EQ(View()->paymentLvUp->txtCost->text(), StringEx::ToLang("Lo_UI_Max"));
    Clear();
    View()->paymentLvUp->OnClick();
    EXPECT_EQ(Toasts(), (std::vector<std::string>{StringEx::ToLang("Lo_Toast_ReachMaxLv")}));
    EXPECT_EQ(Coins(), 1000000);
}

TEST_F(UIPopPetInfoTest, TheGradeTintCountsGradesFromOneAndTheManagerButtonSwapsPopups) {
    const ColorConfig* colors = ColorConfig::Instance();
    ASSERT_GE(colors->gradeColor.size(), 2u);
    Open(TOP_PET);
    ASSERT_NE(View(), nullptr) << Said();
    ASSERT_FALSE(View()->menuImage.empty());
    // Grade 2 takes the colour at index 1, hence the size check above. Alpha is left out of the
    // comparison.
    const platform::Color tint = View()->menuImage[0]->color();
    EXPECT_EQ(tint.r, colors->gradeColor[1].r);
    EXPECT_EQ(tint.g, colors->gradeColor[1].g);
    EXPECT_EQ(tint.b, colors->gradeColor[1].b);

    // The story does nothing for a pet not owned.
    Clear();
    View()->OnPlayPetStory();
    Frames(1);
    EXPECT_EQ(Popups().size(), 1u);

    View()->OnBtnTransition();
    Frames(1);
    EXPECT_EQ(View(), nullptr);
    UIPopManagerInfoParam* opened = nullptr;
    // Looks for the param logged with the opening message. It stays null if the message was not
    // sent or carried another type, and the assert below catches both.
    for (size_t i = 0; i < ui->names.size(); ++i)
        if (ui->names[i] == "OpenManagerLvUp") (void)Tessary::TryCast(ui->params[i], opened);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->managerKey, "Managers_7");
    EXPECT_EQ(Heard(ui->names, "OnManagerTabTransition"), 1);
}

}  // namespace
