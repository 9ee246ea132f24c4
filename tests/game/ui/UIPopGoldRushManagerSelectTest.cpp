/*
 * Tests the popup that seats managers in the gold rush, from buying seats to placing, removing and
 * auto-assigning managers. Seats and managers are written into the user data, the popup is opened
 * by a message, and the helpers turn what it shows into plain strings: Row for the seats, Listed
 * for the candidates, Spawns for what the game bus was told. Actions go through the popup's own
 * buttons, or through the placement message for managers scrolled out of view. Helpers that read
 * the view need the popup to be open, so a test asserts Open() first.
 */
#include "ui/rush/UIPopGoldRushManagerSelectView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/UIStateManager.h"
#include "game/lobby/LobbyRunFixture.h"
#include "game/rules/RuleBusLog.h"
#include "Tessary/Text/StringEx.h"
#include "kinds/AssetKind.h"
#include "platform/engine/GameObject.h"
#include "rules/Logic_Rush.h"
#include "rules/Logic_SortigManager.h"
#include "tables/Define.h"
#include "ui/factory/ManagerSelectRushScrollController.h"
#include "ui/factory/UISlotManager.h"
#include "ui/factory/UISlotManagerSelectRush.h"
#include "ui/lobby/UIPopPackageState.h"
#include "ui/rush/UIMainRushManagerSlotController.h"
#include "ui/rush/UIPopGoldRushManagerSelectState.h"
#include "ui/rush/UISlotManagerPurchaseRush.h"
#include "ui/rush/UISlotManagerRushEmpty.h"
#include "ui/rush/UISlotManagerRushSet.h"
#include "ui/rush/UISlotManagerRushSlot.h"
#include "ui/shop/UIPopPurchaseConfirmState.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/SpriteToggler.h"
#include "ui/widget/UIButtonPayment.h"
#include "userdata/Asset.h"
#include "world/GoldRush.h"
#include "world/Stat.h"
#include "kinds/STAT.h"
#include "flow/PoolManager.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using namespace lobbytest;

namespace {

using SeatState = UI::UISlotManagerRushSlot::State;

// The shipped game in its running main world; the player's seats and managers are set per test and both buses
// are written down.
class UIPopGoldRushManagerSelectTest : public LobbyRunFixture {
protected:
    void SetUp() override {
        LobbyRunFixture::SetUp();
        game = testsupport::RuleBusLog::Add();
        ui = testsupport::RuleUIBusLog::Add();
    }
    static UserData::RushInfo& Seats() { return *User::data()->rushInfo(); }
    static void Own(std::initializer_list<const char*> keys) {
        for (const char* key : keys) User::data()->manInfo()->AddManager(key, 1);
    }
    // The upper bound is included: OwnSeats(3) gives seats 0 to 3. Seats already owned are
    // skipped, as a new player starts with seat 2.
    static void OwnSeats(int upTo) {
        for (int i = 0; i <= upTo; ++i)
            if (!Seats().HasSlot(RushType::GoldRush, i)) Seats().AddSlot(RushType::GoldRush, i);
    }
    // An empty string means that no manager was found for that seat.
    static std::string SeatOf(int index) {
        return Seats().GetManager(RushType::GoldRush, index).value_or(std::string());
    }

    // Runs one frame before looking for the view. The result is null if the popup didn't open, so
    // a test has to check it before using the other helpers.
    UIPopGoldRushManagerSelectView* Open() {
        Tessary::UIStateManager::Send(EventName::Rush::OpenPopRushManagerSelect);
        Frames(1);
        return View();
    }
    // Looks at the last popup of the list and gives null when the list is empty or the last one is
    // of another type.
    template <class TState>
    static TState* Top() {
        const auto open = Popups();
        return open.empty() ? nullptr : dynamic_cast<TState*>(open.back());
    }
    // Searches the whole list and not just its end, so the seats are still found while a purchase
    // or package popup lies on top.
    static UIPopGoldRushManagerSelectView* View() {
        for (Tessary::BaseUISubState* popup : Popups())
            if (auto* state = dynamic_cast<UIPopGoldRushManagerSelectState*>(popup)) return state->View();
        return nullptr;
    }
    // Matches by the slot's own index, not by its position in the list, and gives null when that
    // seat isn't shown.
    static UI::UISlotManagerRushSlot* Seat(int index) {
        for (const auto& slot : View()->slotCon->slots)
            if (slot && slot->GetSlotIdx() == index) return slot.get();
        return nullptr;
    }
    // Fetches the view that a seat keeps for a given state without checking that the seat is in
    // that state, so the caller has to know it. A seat that isn't shown, or a view of another
    // type, gives null; a state without an entry makes at() throw.
    template <class T>
    static T* Look(int index, SeatState state) {
        UI::UISlotManagerRushSlot* seat = Seat(index);
        return seat != nullptr ? dynamic_cast<T*>(seat->slots.at(state).get()) : nullptr;
    }
    // Each shown seat as "index look", with what the look shows; the look drawn must be the seat's state.
    static std::vector<std::string> Row() {
        std::vector<std::string> row;
        for (const auto& slot : View()->slotCon->slots) {
            const SeatState state = slot->GetState();
            // Builds lines such as "3 gems 100" or "5 Managers_1 Lv1", beginning with the seat's
            // index.
            std::string line = std::to_string(slot->GetSlotIdx());
            // Exactly the look that belongs to the seat's state may be active, so calling Row also
            // catches a seat that draws two looks, or the wrong one.
            for (const auto& [look, view] : slot->slots)
                EXPECT_EQ(view->gameObject()->activeSelf(), look == state) << line;
            switch (state) {
                case SeatState::Purchase: {
                    auto* view = dynamic_cast<UI::UISlotManagerPurchaseRush*>(slot->slots.at(state).get());
                    // The toggler tells a seat that comes with the package from one sold for gems,
                    // and the price is read just for the latter.
                    line += view->togger->_toggle ? " package" : " gems " + view->uiButtonPayment->txtCost->text();
                    break;
                }
                case SeatState::Empty: {
                    auto* view = dynamic_cast<UI::UISlotManagerRushEmpty*>(slot->slots.at(state).get());
                    // An owned seat from the package keeps its package look, and that has to
                    // remain visible in the line.
                    line += view->toggler->_toggle ? " empty package" : " empty";
                    break;
                }
                case SeatState::Set: {
                    auto* view = dynamic_cast<UI::UISlotManagerRushSet*>(slot->slots.at(state).get());
                    line += " " + view->data().manData.manKey + " Lv" + view->txtLv->text();
                    break;
                }
            }
            row.push_back(line);
        }
        return row;
    }
    // Returns a copy of the keys, which stays usable after the popup has closed.
    static std::vector<std::string> Listed() { return View()->scrollController->managerKeys; }
    // Collects the cells' addresses so that a test can tell whether the list kept its cells or
    // swapped them. They are meant for comparing, not for reading later.
    static std::vector<const platform::RecyclingScrollCell*> Cells() {
        std::vector<const platform::RecyclingScrollCell*> cells;
        for (const auto& cell : View()->scrollController->scroller->ActiveCellViews()) cells.push_back(cell.get());
        return cells;
    }
    // Finds a manager among the active cells; one that is in the list but scrolled out of view
    // gives null. Place serves for those.
    static UI::UISlotManagerSelectRush* Cell(const std::string& man) {
        for (const auto& cell : View()->scrollController->scroller->ActiveCellViews())
            if (auto* row = dynamic_cast<UI::UISlotManagerSelectRush*>(cell.get()); row && row->manKey() == man)
                return row;
        return nullptr;
    }
    // What a list cell's button sends, for the managers the list has scrolled out of view.
    static void Place(const std::string& man) {
        Tessary::EventStateManager::Send(EventName::Rush::PlacementRushManager, man);
    }
    // The game bus's spawns with their seat, in order.
    std::vector<std::string> Spawns() const {
        std::vector<std::string> lines;
        // names and params run in parallel, so one index serves both. A message counts when it has
        // the right name and its params unpack to a key and a seat, for instance "Managers_1 0".
        for (size_t i = 0; i < game->names.size(); ++i) {
            std::string key;
            int slot = 0;
            if (game->names[i] == "SpawnRushManager" && Tessary::TryCast(game->params[i], key, slot))
                lines.push_back(key + " " + std::to_string(slot));
        }
        return lines;
    }
    int Heard(const testsupport::RuleUIBusLog& log, const std::string& name) const {
        return static_cast<int>(std::count(log.names.begin(), log.names.end(), name));
    }

    testsupport::RuleBusLog* game = nullptr;
    testsupport::RuleUIBusLog* ui = nullptr;
};

TEST_F(UIPopGoldRushManagerSelectTest, TheSeatRowOfANewPlayerAfterThePackageAndWithEverySeat) {
    // The price is read from the definitions, so the test checks which figure is shown without
    // fixing its value.
    const std::string price = std::to_string(Tables::Define::GetWhole("RUSH_MANAGERSLOT_1"));
    ASSERT_NE(Open(), nullptr) << Said();
    EXPECT_EQ(Row(), (std::vector<std::string>{"0 package", "1 package", "2 empty", "3 gems " + price}));
    // Seats 0 and 1 aren't owned yet, so the first one that can take a manager is 2. Once the
    // package has added them, the answer drops to 0.
    EXPECT_EQ(View()->GetEmptySlotIdx(), 2);

    // The package's seats are owned and empty, their package look kept; seat 3 is still the one to buy.
    Logic_Rush::GoldRush::AddPackageSlot();
    EXPECT_EQ(Row(),
              (std::vector<std::string>{"0 empty package", "1 empty package", "2 empty", "3 gems " + price}));
    EXPECT_EQ(View()->GetEmptySlotIdx(), 0);

    Own({"Managers_1"});
    // Gives seats 0 to 7. With all eight owned, the row must no longer end in a seat for sale.
    OwnSeats(7);
    Seats().SetManager(RushType::GoldRush, 5, "Managers_1");
    // The seats were changed directly in the user data, so the test sends the refresh message
    // itself before reading the row.
    Tessary::UIStateManager::Send(EventName::Rush::OnRefreshRushManagerSlot);
    EXPECT_EQ(Row(), (std::vector<std::string>{"0 empty package", "1 empty package", "2 empty", "3 empty", "4 empty",
                                               "5 Managers_1 Lv1", "6 empty", "7 empty"}));
}

TEST_F(UIPopGoldRushManagerSelectTest, SeatsAreBoughtThroughTheConfirmationAndThePackageSeatsOpenThePackage) {
    const int price = Tables::Define::GetWhole("RUSH_MANAGERSLOT_1");
    // Five gems more than the price, so the remainder of 5 shows that exactly the price was taken.
    User::data()->asset()->Set(AssetKind::Gem, price + 5);
    ASSERT_NE(Open(), nullptr) << Said();

    Look<UI::UISlotManagerPurchaseRush>(0, SeatState::Purchase)->OnBtnPakage();
    Frames(1);
    EXPECT_NE(Top<UIPopPackageState>(), nullptr) << "a package seat sells the package";
    // The package popup has to go before the next step, because the confirmation is looked for at
    // the top of the list.
    Top<UIPopPackageState>()->View()->OnCloseSelf();
    Frames(1);

    Look<UI::UISlotManagerPurchaseRush>(3, SeatState::Purchase)->uiButtonPayment->OnClick();
    Frames(1);
    auto* confirm = Top<UIPopPurchaseConfirmState>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(Seats().HasSlot(RushType::GoldRush, 3)) << "nothing is bought before the yes";
    confirm->View()->OnBtnPurchase();
    Frames(1);
    EXPECT_TRUE(Seats().HasSlot(RushType::GoldRush, 3));
    EXPECT_EQ(User::data()->asset()->Get(AssetKind::Gem), 5);
    // Buying seat 3 leaves it empty and brings seat 4 into the row as the next one for sale, at
    // its own cost.
    EXPECT_EQ(Row(), (std::vector<std::string>{"0 package", "1 package", "2 empty", "3 empty",
                                               "4 gems " + std::to_string(Logic_Rush::GoldRush::GetSlotGemCost(4))}));
    EXPECT_EQ(Top<UIPopGoldRushManagerSelectState>()->View(), View()) << "the seats stay open";
}

TEST_F(UIPopGoldRushManagerSelectTest, PlacingFillsTheLowestEmptySeatAndRefusesAFullRowOrAPlacedManager) {
    Own({"Managers_1", "Managers_4", "Managers_9", "Managers_11", "Managers_13"});
    // Seats 0 to 3 are owned and seat 1 is taken beforehand, so filling from the lowest empty seat
    // has to go 0, 2, 3 and step over 1.
    OwnSeats(3);
    Seats().SetManager(RushType::GoldRush, 1, "Managers_9");
    ASSERT_NE(Open(), nullptr) << Said();

    // The list cell's button, heard on both buses.
    ASSERT_NE(Cell("Managers_1"), nullptr);
    Cell("Managers_1")->OnBtnPlacementManager();
    EXPECT_EQ(SeatOf(0), "Managers_1");
    EXPECT_EQ(Spawns(), (std::vector<std::string>{"Managers_1 0"}));
    EXPECT_EQ(Row()[0], "0 Managers_1 Lv1");

    // Seats 2 and 3 are still empty at this point, so the refusal is due to the manager already
    // being placed and not to a full row.
    Cell("Managers_1")->OnBtnPlacementManager();
    EXPECT_EQ(ui->Toasts(), (std::vector<std::string>{StringEx::ToLang("Lo_Toast_ManagerAlreadyPlaced")}));

    for (const char* key : {"Managers_4", "Managers_11"}) Place(key);
    EXPECT_EQ(SeatOf(2), "Managers_4");
    EXPECT_EQ(SeatOf(3), "Managers_11");
    // The row is now full: Managers_1, Managers_9, Managers_4 and Managers_11 sit in seats 0 to 3.
    Place("Managers_13");
    EXPECT_EQ(ui->Toasts().back(), StringEx::ToLang("Lo_Toast_FullManagers"));
    EXPECT_FALSE(Seats().IsPlacementManager(RushType::GoldRush, "Managers_13"));
    // Three spawns for four filled seats: Managers_9 was written into the user data directly, and
    // the refused placements must not send one.
    EXPECT_EQ(Spawns().size(), 3u);

    // Taking out keeps the seat owned; the next placement goes there, the lowest empty one.
    const int removedBefore = Heard(*ui, "RemoveRushManager");
    Look<UI::UISlotManagerRushSet>(2, SeatState::Set)->OnBtnUnPlacement();
    EXPECT_EQ(Heard(*ui, "RemoveRushManager"), removedBefore + 1);
    EXPECT_EQ(std::count(game->names.begin(), game->names.end(), "RemoveRushManager"), 1);
    EXPECT_TRUE(Seats().HasSlot(RushType::GoldRush, 2));
    // Row()[2] is seat 2 because the row starts at seat 0 and has no gaps.
    EXPECT_EQ(Row()[2], "2 empty");
    Place("Managers_13");
    EXPECT_EQ(SeatOf(2), "Managers_13");
    EXPECT_EQ(Spawns().back(), "Managers_13 2");
}

TEST_F(UIPopGoldRushManagerSelectTest, TheBuildingFollowsTheSeatsAndItsAttackIsShown) {
    // The building is set up before the popup opens, so it is already there when the placement
    // message goes out.
    auto* rush = PoolManager::Spawn<GoldRush>(GoldRush::TEMPLATE, PoolName::Actor, nullptr);
    ASSERT_NE(rush, nullptr);
    rush->OnEnter(std::make_unique<GoldRushModel>(rush, GoldRush::MODEL_KEY, "World_1_1"));
    rush->Activate(platform::Vector3(0, 0, 0));
    Own({"Managers_1"});
    ASSERT_NE(Open(), nullptr) << Said();

    // A new player's one empty seat is 2, so the manager lands there; that is why the removal
    // below goes through seat 2.
    Place("Managers_1");
    EXPECT_EQ(rush->Model()->managers().count("Managers_1"), 1u);
    const std::string atk = rush->Model()->stat()->Get(STAT::F_DismantleATK).ToString();
    // Rules out that the text comparison passes on a building that gained no attack at all.
    EXPECT_NE(atk, "0");
    EXPECT_EQ(View()->txtRushDmg->text(), StringEx::ToLang("Lo_Stat_Atk") + " : " + atk);
    Look<UI::UISlotManagerRushSet>(2, SeatState::Set)->OnBtnUnPlacement();
    EXPECT_EQ(rush->Model()->managers().count("Managers_1"), 0u);
    // The test brought the building into the world itself, so it also takes it out again before
    // the fixture is torn down.
    rush->OnExit();
}

TEST_F(UIPopGoldRushManagerSelectTest, AutoAssignFillsTheSeatsWithTheFirstCandidatesThenCloses) {
    // Every main-world manager: five dismantlers suit the rush; four seats.
    for (int i = 1; i <= 15; ++i) User::data()->manInfo()->AddManager("Managers_" + std::to_string(i), 1);
    OwnSeats(3);
    // Managers_2 isn't among the candidates but occupies a seat. Auto-assign must put it out and
    // not fill around it.
    Seats().SetManager(RushType::GoldRush, 2, "Managers_2");
    ASSERT_NE(Open(), nullptr) << Said();
    // Taken before the assignment, because the popup closes afterwards and its list can no longer
    // be read.
    const std::vector<std::string> listed = Listed();
    ASSERT_EQ(listed.size(), 5u);
    EXPECT_EQ(listed, Logic_SortigManager::GetGoldRushPlacableMans());

    View()->OnClickAutoAssignManager();
    Frames(1);
    // Five candidates for four seats: listed[0] to listed[3] take seats 0 to 3 in list order, and
    // listed[4] is left over.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(SeatOf(i), listed[static_cast<size_t>(i)]) << i;
    EXPECT_FALSE(Seats().IsPlacementManager(RushType::GoldRush, listed[4]));
    EXPECT_FALSE(Seats().IsPlacementManager(RushType::GoldRush, "Managers_2"));
    // Four spawns in seat order. Managers_2 doesn't appear, as it was seated without a message.
    EXPECT_EQ(Spawns(), (std::vector<std::string>{listed[0] + " 0", listed[1] + " 1", listed[2] + " 2",
                                                  listed[3] + " 3"}));
    EXPECT_EQ(View(), nullptr) << "the seats close";
    EXPECT_TRUE(ui->Toasts().empty());
}

TEST_F(UIPopGoldRushManagerSelectTest, TheCardsPlacedMarkReadsTheRushSeatsNotTheFactorySlots) {
    constexpr const char* FACTORY = "Factory_1_1_1";
    Own({"Managers_1", "Managers_4", "Managers_9"});
    OwnSeats(3);
    // The factory must have two manager slots for the placements below, so it is extended until it
    // does.
    auto facs = User::data()->facInfo();
    while (facs->GetManagerSlotCount(FACTORY) < 2) facs->ExpendManagerSlot(FACTORY);
    Seats().SetManager(RushType::GoldRush, 0, "Managers_1");     // the rush only
    facs->PlaceManager(FACTORY, 0, "Managers_4");                 // the factory only
    Seats().SetManager(RushType::GoldRush, 1, "Managers_9");     // both
    facs->PlaceManager(FACTORY, 1, "Managers_9");
    ASSERT_NE(Open(), nullptr) << Said();

    // Three cases tell the two sources apart: seated in the rush alone gives a mark, placed in the
    // factory alone gives none, and both gives a mark. A card that read the factory slots would
    // fail the first two.
    struct Case {
        const char* man;
        bool rushMark;
    };
    for (const Case& c : {Case{"Managers_1", true}, Case{"Managers_4", false}, Case{"Managers_9", true}}) {
        UI::UISlotManagerSelectRush* cell = Cell(c.man);
        ASSERT_NE(cell, nullptr) << c.man;
        EXPECT_EQ(cell->slotManager->placement->_toggle, c.rushMark) << c.man;
        // The factory screens' card reads the factory.
        EXPECT_EQ(cell->slotManager->UISlotManager::IsPlaceMan(), facs->IsPlacedManager(c.man)) << c.man;
    }
}

TEST_F(UIPopGoldRushManagerSelectTest, TheTabsSwitchTheListOnceAndTheActiveTabDoesNothing) {
    Own({"Managers_1", "Managers_2", "Managers_3", "Managers_9"});
    ASSERT_NE(Open(), nullptr) << Said();
    EXPECT_EQ(View()->state(), UIPopGoldRushManagerSelectView::State::Conformity);
    // Of the four managers owned, two suit the rush and are listed when the popup opens; the other
    // two belong to the second tab.
    EXPECT_EQ(Listed().size(), 2u);
    const std::vector<std::string> suiting = Listed();

    View()->OnNonBtnConformity();
    EXPECT_EQ(View()->state(), UIPopGoldRushManagerSelectView::State::NonConformity);
    EXPECT_FALSE(View()->toggler->_toggle);
    std::vector<std::string> others = Listed();
    // Sorted first because the order of the list under this tab isn't what is being tested.
    std::sort(others.begin(), others.end());
    EXPECT_EQ(others, (std::vector<std::string>{"Managers_2", "Managers_3"}));

    // A second tap keeps the very cells shown.
    const auto cells = Cells();
    View()->OnNonBtnConformity();
    EXPECT_EQ(Cells(), cells);
    EXPECT_FALSE(View()->toggler->_toggle);

    View()->OnBtnConformity();
    EXPECT_TRUE(View()->toggler->_toggle);
    // Coming back must give the same managers in the same order as at the start.
    EXPECT_EQ(Listed(), suiting);
    const auto again = Cells();
    View()->OnBtnConformity();
    EXPECT_EQ(Cells(), again);
}

}  // namespace
