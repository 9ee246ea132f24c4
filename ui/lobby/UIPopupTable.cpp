/*
 * Turns a UI message into an opened popup in two steps: the message picks a row, and the row's
 * state name picks a class from a registry filled at start-up. Row and class are tied only by that
 * name, so the table compiles without the popup states' headers. OpenLobbyEventRow chooses the row
 * and the mode's way of opening, then OpenPopup finds the class and adds it to the screen. Both
 * the classes and the names already reported as missing live in one registry shared by the whole
 * program.
 */
#include "ui/lobby/UIPopupTable.h"

#include <map>
#include <set>
#include <string>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIState.h"
#include "platform/engine/StaticRegistries.h"

namespace {

using Open = UIPopupTable::Open;
// Short names keep the table's columns narrow: the third value of a row is for the lobby, the
// fourth for the event world.
constexpr Open N = Open::None;
constexpr Open S = Open::Single;
constexpr Open K = Open::Stacked;

// The lobby opens every popup singly; the event world stacks most of its own.
constexpr UIPopupTable::Row ROWS[] = {
    {"CLOSE_EVENT_PASS", "UIPopEventEndState", N, K},
    {"OnpeUIPopConfirmResearch", "UIPopConfirmResearchState", S, N},
    {"OpenCheatPopUp", "UIPopCheatState", S, K},
    {"OpenConfirmBuyMoney", "UIPopConfirmBuyState", S, K},
    {"OpenConfirmPlaceManager", "UIPopConfirmPlaceManagerState", S, K},
    {"OpenManagerLvUp", "UIPopManagerInfoState", S, K},
    {"OpenManagerSelect", "UIPopFactoryManagerSelectState", S, K},
    {"OpenPopGoldRushResult", "UIPopGoldRushResultState", S, N},
    {"OpenPopMoveWorldReward", "UIPopNewWorldRewardState", S, N},
    {"OpenPopNextWorldInfo", "UIPopAskNextWorldState", S, N},
    {"OpenPopPlayerLvUp", "UIPopUserLvUpState", S, N},
    {"OpenPopPurchaseRushCard", "UIPopPurchaseRushCardState", S, N},
    {"OpenPopRushManagerSelect", "UIPopGoldRushManagerSelectState", S, N},
    {"OpenPopStory", "UIPopStoryState", S, K},
    {"OpenQuestInfo", "UIPopQuestInfoState", S, K},
    {"OpenUIExperimentLab", "UIPopExperimentLabState", S, N},
    {"OpenUILaboratory", "UIPopLaboratoryState", S, N},
    {"OpenUIOfflineReward", "UIPopOfflineRewardState", S, S},
    {"OpenUIPopBooster", "UIPopBoosterState", S, K},
    {"OpenUIPopBuyEventPass", "UIPopBuyEventPassState", S, K},
    {"OpenUIPopCloudLoad", "UIPopCloudLoadState", S, K},
    {"OpenUIPopConfirmManagerSelectLab", "UIPopConfirmPlaceManagerLabState", S, N},
    {"OpenUIPopConfirmYesOrNo", "UIPopConfirmYesOrNoState", S, K},
    {"OpenUIPopDrone", "UIPopADDroneState", S, K},
    {"OpenUIPopEndingReward", "UIPopEndingRewardState", S, N},
    {"OpenUIPopEnterCoupon", "UIPopEnterCouponState", S, S},
    {"OpenUIPopEventEntrance", "UIPopEventEntranceState", S, N},
    {"OpenUIPopEventGuide", "UIPopEventGuideState", S, S},
    {"OpenUIPopEventInfo", "UIPopEventInfoState", S, S},
    {"OpenUIPopEventRankResult", "UIPopEventRankResultState", S, N},
    {"OpenUIPopEventResult", "UIPopEventResultState", S, S},
    {"OpenUIPopFactoryManagerSelect", "UIPopFactoryManagerSelectState", S, S},
    {"OpenUIPopGachaInfo", "UIPopGachaInfoState", S, K},
    {"OpenUIPopGoldNutFactory", "UIPopGoldNutFactoryState", S, N},
    {"OpenUIPopGoMain", "UIPopGoMainState", N, S},
    {"OpenUIPopLabManagerSelect", "UIPopManagerSelectLabState", S, N},
    {"OpenUIPopLibrary", "UIPopLibraryState", S, N},
    {"OpenUIPopLvPass", "UIPopLvPassState", S, N},
    {"OpenUIPopNewContents", "UIPopOpenNewContentsState", S, N},
    {"OpenUIPopNewProduct", "UIPopProductFindState", S, K},
    {"OpenUIPopNotification", "UIPopNotificationState", S, K},
    {"OpenUIPopPachinko", "UIPopPachinkoState", N, K},
    {"OpenUIPopPackage", "UIPopPackageState", S, S},
    {"OpenUIPopPetInfo", "UIPopPetInfoState", S, S},
    {"OpenUIPopPurchaseConfirm", "UIPopPurchaseConfirmState", S, K},
    {"OpenUIPopPurchaseDailyManager", "UIPopPurchaseDailyManagerState", S, S},
    {"OpenUIPopPurchaseGoods", "UIPopPurchaseGoodsState", S, S},
    {"OpenUIPopResearchAlarm", "UIPopResearchAlarmState", S, N},
    {"OpenUIPopResearchList", "UIPopResearchListState", S, N},
    {"OpenUIPopRushPass", "UIPopRushPassState", S, N},
    {"OpenUIPopSelectLanguage", "UIPopSelectLanguageState", S, K},
    {"OpenUIPopSetting", "UIPopSettingState", S, K},
    {"OpenUIPopUserInfo", "UIPopUserInfoState", S, N},
    {"OpenUIPopWarning", "UIPopWarningState", S, K},
    {"OpenUIPopWorldMapRenewal", "UIPopWorldMapRenewalState", S, N},
    {"OpenUIReview", "UIPopReviewState", S, N},
    {"OpenUIRewardBox", "UIPopOpenRewardBoxState", S, K},
    {"OpenUIRewardPage", "UIPopRewardPageState", S, K},
    {"OpenUIRewardResult", "UIPopOpenRewardResultState", S, K},
};

// The transparent comparison (std::less<>) lets both containers be searched with a string_view,
// without building a std::string for each lookup.
struct Registry {
    std::map<std::string, Tessary::StateClass, std::less<>> classes;
    // Names already reported as missing, so a message sent every frame logs once.
    std::set<std::string, std::less<>> reported;
};

// The registry is a local static, so it exists from the first call on, even when that call comes
// from another source's static initialisation.
Registry& TheRegistry() {
    static Registry registry;
    // Enrolment happens once, on the first call; the comma expression only gives the static a
    // value to hold. The first function empties the registry, the second tells whether it is
    // empty. Clearing drops the reported names along with the classes, so a popup still missing
    // afterwards is logged again, and the classes must be registered anew before anything opens.
    static const bool enrolled = (platform::StaticRegistries::Enrol(
                                      "popup table classes",
                                      [] {
                                          TheRegistry().classes.clear();
                                          TheRegistry().reported.clear();
                                      },
                                      [] { return TheRegistry().classes.empty(); }),
                                  true);
    (void)enrolled;
    return registry;
}

}  // namespace

// The span points at the constant table itself, which lasts as long as the program, so callers may
// keep it.
std::span<const UIPopupTable::Row> UIPopupTable::LobbyEventRows() { return ROWS; }

void UIPopupTable::Register(std::string_view stateName, const Tessary::StateClass& type) {
    TheRegistry().classes.insert_or_assign(std::string(stateName), type);
}

// A lookup never adds an entry, so asking for an unknown name leaves the registry as it was.
// Callers test the result with IsValid.
Tessary::StateClass UIPopupTable::Find(std::string_view stateName) {
    const Registry& registry = TheRegistry();
    const auto it = registry.classes.find(stateName);
    return it != registry.classes.end() ? it->second : Tessary::StateClass();
}

bool UIPopupTable::OpenPopup(Tessary::UIState& screen, std::string_view stateName, Open how,
                             const Tessary::EventMessage& msg) {
    // Comes before the lookup, so a mode that does not open the popup never logs it as missing.
    if (how == Open::None) return false;
    const Tessary::StateClass type = Find(stateName);
    // emplace reports true only when the name was not in the set yet, which limits the warning to
    // one per state name, not one per message: two messages leading to the same missing state log
    // once, with the first message's text.
    if (!type.IsValid()) {
        // A caller waiting on the popup's close hears of it through its parameter (PopupRequest).
        if (TheRegistry().reported.emplace(stateName).second)
            LogEx::W(Log::UI, "\"" + msg.Msg + "\" has no popup " + std::string(stateName) + " in this program");
        return false;
    }
    if (how == Open::Single) {
        // The top popup is noted before the call, since afterwards CurPopup can no longer tell a
        // new popup from one that was already there. If popup A is on top and A is asked for
        // again, AddSinglePopup hands back the same object, the two pointers are equal and the
        // result is false.
        const Tessary::BaseUISubState* top = screen.CurPopup;
        const Tessary::BaseUISubState* opened = screen.AddSinglePopup(type, msg.InParams);
        return opened != nullptr && opened != top;
    }
    // A stacked popup needs no such comparison: a non-null result is enough.
    return screen.AddPopup(type, msg.InParams) != nullptr;
}

// The result says whether the mode has a row for the message, not whether a popup appeared. A row
// whose class is missing, or whose single popup is already on top, still gives true, so the caller
// can treat the message as dealt with.
bool UIPopupTable::OpenLobbyEventRow(Tessary::UIState& screen, bool isEvent, const Tessary::EventMessage& msg) {
    for (const Row& row : ROWS) {
        if (row.msg != msg.Msg) continue;
        // One row can act differently by mode: "OpenUIPopSetting" opens singly in the lobby and
        // stacked in the event world.
        const Open how = isEvent ? row.event : row.lobby;
        // A row closed to this mode counts as no match. "OpenUIPopGoMain" is None for the lobby,
        // so there the search runs on to the end and gives false, while in the event world it
        // opens singly.
        if (how == Open::None) continue;
        (void)OpenPopup(screen, row.state, how, msg);
        return true;
    }
    return false;
}
