/*
 * Turns the event button into a view of the event pass. The pass's state picks both the text under
 * the button and what a tap opens: the entrance while opened or closed, the reward tab while
 * rewardable, and nothing while locked. The state is read afresh each time, so the text changes
 * only when RefreshTime is called, first from OnEnter.
 */
#include "ui/lobby/UIBottomTabEnterEvent.h"

#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "ui/UITool.h"
#include "ui/events/UIPopEventInfoParam.h"
#include "ui/text/UIText.h"
#include "userdata/EventPass.h"
#include "userdata/Pass.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace {

UserData::EventPass* Pass() {
    UserData::UserDataCore* data = User::data();
    const auto pass = data != nullptr ? data->pass() : nullptr;
    return pass ? &pass->eventPass : nullptr;
}

// Missing user data or a missing pass counts as Locked, which gives an empty text and a tap that
// opens nothing.
PassState StateOf(UserData::EventPass* pass) { return pass != nullptr ? pass->GetState() : PassState::Locked; }

}  // namespace

void UIBottomTabEnterEvent::OnEnter(WorldType type) {
    UIBottomTab::OnEnter(type);
    RefreshTime();
}

void UIBottomTabEnterEvent::PlayTabIconAnimation(bool isSelect, bool isAnimation) {
    (void)isAnimation;
    // The label's scale stays 0 even when selected, and the pose is set at once whatever
    // isAnimation says.
    SetPose(isSelect ? ICON_Y_SELECTED : ICON_Y_UNSELECTED, 0.0f, false);
}

void UIBottomTabEnterEvent::RefreshTime() {
    UI::UIText* text = txtLeftTime.get();
    if (text == nullptr) return;
    UserData::EventPass* pass = Pass();
    switch (StateOf(pass)) {
        case PassState::Locked: text->SetText(std::string()); return;
        case PassState::Rewardable: text->SetText(StringEx::ToLang("Lo_UI_Reward")); return;
        case PassState::Opened: {
            // The pass cannot be null here, because StateOf turns a null one into Locked.
            const int left = pass->passTime.GetLeftTime();
            // With less than 1 left the text is blank until a later refresh finds another state.
            text->SetText(left >= 1 ? UITool::LeftTimeToTextTwoUnit(left) : std::string());
            return;
        }
        case PassState::Closed: text->SetText(StringEx::ToLang("Lo_Event_Preparing")); return;
    }
    throw std::out_of_range("passState");
}

void UIBottomTabEnterEvent::OnClick(int index) {
    (void)index;
    // This checks the tab's own unlock and release; the pass's state is a separate condition,
    // tested below.
    if (!CheckOpenable()) return;
    SetNoti(false);
    switch (StateOf(Pass())) {
        case PassState::Opened:
        case PassState::Closed: Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEventEntrance); return;
        case PassState::Rewardable: {
            UserData::UserDataCore* data = User::data();
            const auto world = data != nullptr ? data->world() : nullptr;
            // GoldMine stands in when there is no user data, no world data or no current event
            // world, so the popup always gets a world type.
            const WorldType eventWorld = world ? world->GetCurEventWorldType().value_or(WorldType::GoldMine)
                                               : WorldType::GoldMine;
            Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEventInfo,
                                          UIPopEventInfoParam::Create(eventWorld, EventInfoTabType::Reward));
            return;
        }
        case PassState::Locked: return;
    }
    throw std::out_of_range("passState");
}
