/*
 * Turns mini-game messages into popups for one world. Entering sends the starter's message; the
 * end of the count and the end of the time each request the next popup with the world key. Those
 * requests come back through OnEvent, where the table names the popup state to open.
 */
#include "ui/lobby/UIMiniGameRunState.h"

#include <string_view>

#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/PopupRequest.h"
#include "ui/lobby/UIPopMiniGamePlayParam.h"
#include "ui/lobby/UIPopMiniGameResultParam.h"
#include "ui/lobby/UIPopupTable.h"

namespace {

struct Row {
    std::string_view msg;
    std::string_view state;
    UIPopupTable::Open how;
};

constexpr Row ROWS[] = {
    {"OpenMiniGameStarter", "UIPopMiniGameStarterState", UIPopupTable::Open::Stacked},
    {"OpenMiniGamePlay", "UIPopMiniGamePlayState", UIPopupTable::Open::Stacked},
    {"OpenMiniGameResult", "UIPopMiniGameResultState", UIPopupTable::Open::Stacked},
    {"OpenPopStory", "UIPopStoryState", UIPopupTable::Open::Single},
};

}  // namespace

void UIMiniGameRunState::SetParams(Tessary::IEventParamPtr stateParams) {
    BaseUIState::SetParams(stateParams);
    std::string key;
    // Cast into a local first, so a parameter that is not a text leaves the stored key as it was.
    if (Tessary::TryCast(StateParams, key)) _worldKey = key;
}

void UIMiniGameRunState::OnEnter() {
    BaseUIState::OnEnter();
    Tessary::UIStateManager::Send("OpenMiniGameStarter");
}

void UIMiniGameRunState::OnExit() {
    RemoveAllPopup();
    BaseUIState::OnExit();
}

void UIMiniGameRunState::OnEvent(Tessary::EventMessage* msg) {
    if (msg != nullptr) {
        // Sending is synchronous: the play and result popups open before this message reaches the base.
        if (msg->Msg == "OnCompleteStartCounting") {
            (void)PopupRequest::Open("OpenMiniGamePlay", UIPopMiniGamePlayParam::Create(_worldKey));
        } else if (msg->Msg == "TimeOut") {
            (void)PopupRequest::Open("OpenMiniGameResult", UIPopMiniGameResultParam::Create(_worldKey));
        } else {
            // "OpenMiniGamePlay", requested in the branch above, arrives here as a message of its
            // own and opens UIPopMiniGamePlayState, stacked, with the message passed along. A name
            // without a row opens nothing here and still reaches the base.
            for (const Row& row : ROWS) {
                if (row.msg != msg->Msg) continue;
                (void)UIPopupTable::OpenPopup(*this, row.state, row.how, *msg);
                break;
            }
        }
    }
    BaseUIState::OnEvent(msg);
}
