/*
 * Checks the table that ties a message name to a popup state name and to a way of opening it in
 * the lobby and in the event world. One test walks the rows and counts them; the others register a
 * class under a state name, send a message to the table directly or over the bus, and read the
 * popup stack. A row names its popup by a string, so it opens something once a valid class is
 * registered under that name.
 */
#include "ui/lobby/UIPopupTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Tessary/Event/EventMessage.h"
#include "flow/PopupRequest.h"
#include "game/lobby/LobbyRunFixture.h"
#include "ui/UIPopConfirmYesOrNoParam.h"
#include "ui/lobby/UILobbyRunState.h"

using namespace lobbytest;
using Open = UIPopupTable::Open;

namespace {

TEST(UIPopupTableRowsTest, TheLobbyOpensFiftySixMessagesAsFiftyFivePopupsAndTheEventWorldThirtyFiveAsThirtyFour) {
    std::set<std::string_view> messages;
    std::set<std::string_view> lobbyTypes;
    std::set<std::string_view> eventTypes;
    int lobby = 0;
    int event = 0;
    int eventSingle = 0;
    for (const UIPopupTable::Row& row : UIPopupTable::LobbyEventRows()) {
        // insert reports false for a name already in the set, so a message name may appear in one
        // row at most.
        EXPECT_TRUE(messages.insert(row.msg).second) << "a second row for " << row.msg;
        EXPECT_NE(row.lobby, Open::Stacked) << row.msg << ": the lobby opens every popup singly";
        if (row.lobby != Open::None) {
            ++lobby;
            // Collects state names, not messages: two messages that lead to the same popup add one
            // entry, which is how 56 rows give 55 types.
            lobbyTypes.insert(row.state);
        }
        if (row.event != Open::None) {
            ++event;
            eventTypes.insert(row.state);
            eventSingle += row.event == Open::Single ? 1 : 0;
        }
    }
    EXPECT_EQ(lobby, 56);
    EXPECT_EQ(lobbyTypes.size(), 55u);
    EXPECT_EQ(event, 35);
    EXPECT_EQ(eventTypes.size(), 34u);
    // Leaves 24 of the 35 event rows that open in another way than singly.
    EXPECT_EQ(eventSingle, 11);
}

class UIPopupTableTest : public LobbyRunFixture {
protected:
    // Hands the table a message without a parameter, bypassing the bus, and returns whether a row
    // took it.
    static bool Send(std::string_view msg, bool isEvent) {
        Tessary::EventMessage message;
        message.SetMessage(msg, nullptr);
        return UIPopupTable::OpenLobbyEventRow(*Screen(), isEvent, message);
    }
};

TEST_F(UIPopupTableTest, OneMessageNameOpensItsPopupSinglyInTheLobbyAndStackedInTheEventWorld) {
    ASSERT_TRUE(Popups().empty());
    UIPopupTable::Register<TestPopup>("UIPopFactoryManagerSelectState");
    // Two messages open the same popup; the lobby keeps one of it on top.
    for (const char* msg : {"OpenManagerSelect", "OpenUIPopFactoryManagerSelect", "OpenManagerSelect"})
        EXPECT_TRUE(Send(msg, false)) << msg;
    // All three sends returned true although one popup stands there: true means the message was
    // handled, not that a new popup was made.
    EXPECT_EQ(Popups().size(), 1u);
    // In the event world the first stacks a new one every time, the second opens nothing over its own kind.
    EXPECT_TRUE(Send("OpenManagerSelect", true));
    EXPECT_TRUE(Send("OpenManagerSelect", true));
    // The one left from the lobby part plus two stacked ones.
    EXPECT_EQ(Popups().size(), 3u);
    EXPECT_TRUE(Send("OpenUIPopFactoryManagerSelect", true));
    EXPECT_EQ(Popups().size(), 3u);
}

TEST_F(UIPopupTableTest, AMessageAModeDoesNotNameOpensNothing) {
    // Registered so that a refusal below comes from the row or the mode and not from a missing
    // class.
    UIPopupTable::Register<TestPopup>("UIPopLaboratoryState");
    UIPopupTable::Register<TestPopup>("UIPopPachinkoState");
    UIPopupTable::Register<TestPopup>("UIPopGoMainState");
    struct Case {
        const char* msg;
        bool isEvent;
    };
    // One message the event world lacks, two the lobby lacks, one unknown name, and one in lower
    // case, which is not matched.
    for (const Case c : {Case{"OpenUILaboratory", true}, Case{"OpenUIPopPachinko", false},
                         Case{"OpenUIPopGoMain", false}, Case{"OpenUIPopSomethingElse", false},
                         Case{"openuipopsetting", false}}) {
        EXPECT_FALSE(Send(c.msg, c.isEvent)) << c.msg;
    }
    EXPECT_TRUE(Popups().empty());
}

TEST_F(UIPopupTableTest, TheLobbyScreenOpensARowOnTheBusAndASecondRequestForThePopupOnTopKeepsTheFirst) {
    UIPopupTable::Register<TestPopup>("UIPopConfirmYesOrNoState");
    int firstClosed = 0;
    int secondClosed = 0;
    // The parameters carry separate counters, so the test can tell which request was closed.
    auto* first = UI::UIPopConfirmYesOrNoParam::Create("first");
    first->OnCloseCallback(Tessary::UI::PopupCallback::Handler([&] { ++firstClosed; }));
    auto* second = UI::UIPopConfirmYesOrNoParam::Create("second");
    second->OnCloseCallback(Tessary::UI::PopupCallback::Handler([&] { ++secondClosed; }));
    Tessary::UIStateManager::Send("OpenUIPopConfirmYesOrNo", first);
    EXPECT_FALSE(PopupRequest::Open("OpenUIPopConfirmYesOrNo", second));
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_NE(dynamic_cast<TestPopup*>(Popups()[0]), nullptr);
    // The second request's caller hears at once that nothing took its parameter.
    EXPECT_EQ(secondClosed, 1);
    // The first popup is still open, so its close callback has not run.
    EXPECT_EQ(firstClosed, 0);
}

TEST_F(UIPopupTableTest, ARowWhosePopupIsNotInTheProgramLogsOnceAndItsRequesterHearsItClosedOnce) {
    // As in a program built without that popup.
    UIPopupTable::Register("UIPopGoldRushResultState", Tessary::StateClass());
    ASSERT_FALSE(UIPopupTable::Find("UIPopGoldRushResultState").IsValid());
    int closed = 0;
    for (int i = 0; i < 3; ++i) {
        // A fresh parameter for each request, since each is closed through its own callback.
        auto* param = UI::UIPopConfirmYesOrNoParam::Create("any");
        param->OnCloseCallback(Tessary::UI::PopupCallback::Handler([&] { ++closed; }));
        EXPECT_FALSE(PopupRequest::Open("OpenPopGoldRushResult", param));
    }
    EXPECT_EQ(closed, 3);
    EXPECT_TRUE(Popups().empty());
    // Three failed requests give three callbacks but a single log line for the state name.
    EXPECT_EQ(Count("UIPopGoldRushResultState"), 1) << Said();
}

// Nothing in this test registers the dialogs; their names must already be in the table when it
// starts.
TEST_F(UIPopupTableTest, TheLandedDialogsAreRegisteredUnderTheirRows) {
    for (const char* name : {"UIPopConfirmYesOrNoState", "UIPopNotificationState", "UIPopCloudLoadState",
                             "UIPopEnterCouponState", "UIPopReviewState", "UIPopSelectLanguageState",
                             "UIPopSettingState", "UIPopUserInfoState", "UIPopWarningState"})
        EXPECT_TRUE(UIPopupTable::Find(name).IsValid()) << name;
}

}  // namespace
