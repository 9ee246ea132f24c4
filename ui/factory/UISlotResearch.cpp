/*
 * Draws one research slot and handles its two buttons. OnEnter stores the key and the action, then
 * OnRefresh works out the state from the user's data, shows that state's panel and fills in its
 * texts. The click handlers check the user's data again before acting. Discovery adds the research
 * and announces it by messages, while a purchase click only passes the key to the stored action.
 * OnExit drops that action.
 */
#include "ui/factory/UISlotResearch.h"

#include <stdexcept>

#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "rules/FocusObject.h"
#include "rules/Logic_Research.h"
#include "tables/Research.h"
#include "tables/TableResearchData.h"
#include "ui/UISprite.h"
#include "ui/UITool.h"
#include "ui/factory/UIPopResearchCompleteParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/UINoti.h"
#include "ui/widget/WeakWrites.h"
#include "userdata/ResearchInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

void Show(const platform::WeakRef<UI::ActiveToggler>& toggler, bool on) {
    if (UI::ActiveToggler* t = toggler.get()) t->SetToggle(on);
}

}  // namespace

// Ownership is tested first, so a research the user already has stays Discover whatever the total
// level is. Otherwise the unlock level decides, inclusively: with an unlock level of 10, a total
// of 9 gives Unlock and 10 gives NewResearch. Without user data or a table row the answer is
// Unlock.
UISlotResearch::State UISlotResearch::_GetState(const std::string& resKey) {
    const UserData::UserDataCore* data = User::data();
    if (data == nullptr) return State::Unlock;
    if (data->resInfo()->HasResearch(resKey)) return State::Discover;
    const auto* row = Tables::Research::Get(resKey);
    return row != nullptr && data->resInfo()->GetTotalLv() >= row->unlockLv() ? State::NewResearch : State::Unlock;
}

void UISlotResearch::OnEnter(const std::string& resKey, Action action) {
    key = resKey;
    _action = std::move(action);
    // Needs the key set above, since the state and every text are looked up by it.
    OnRefresh();
    if (FocusObject* focus = focusObjectSlot.get()) focus->SetTarget(key);
    if (FocusObject* focus = focusObjectNewResearchButton.get()) focus->SetTarget(key);
}

void UISlotResearch::OnRefresh() {
    state = _GetState(key);
    const auto index = static_cast<size_t>(state);
    // The state's number is the panel's index, so NewResearch (1) shows toggler[1] and hides the
    // others. The list must keep the order of the enum.
    for (size_t i = 0; i < toggler.size(); ++i) {
        if (platform::GameObject* panel = toggler[i].get()) panel->SetActive(i == index);
    }
    switch (state) {
        case State::Unlock:
            if (const auto* row = Tables::Research::Get(key))
                UI::WeakWrites::Write(txtReqUnlockLv, std::to_string(row->unlockLv()));
            break;
        case State::NewResearch:
            break;
        case State::Discover:
            DiscoverRefresh();
            break;
        default:
            throw std::out_of_range("state");
    }
    if (UI::UINoti* dot = noti.get()) dot->Toggle(state == State::NewResearch);
}

void UISlotResearch::DiscoverRefresh() {
    const auto* row = Tables::Research::Get(key);
    if (row == nullptr) return;  // logged by the table
    // User::data() is not tested here because OnRefresh comes here only in the Discover state,
    // which _GetState gives only when there is user data.
    const int lv = User::data()->resInfo()->GetLv(key);
    UI::UISprite::Set(imgIcon.get(), Tables::Research::GetSprite(key));
    UI::WeakWrites::Write(txtName, StringEx::ToLang(row->nameKey()));
    UI::WeakWrites::Write(txtCurStat, Logic_Research::ConvertEffectValueToString(key, lv));
    UI::WeakWrites::Write(txtNextStat, Logic_Research::ConvertEffectValueToString(key, lv + 1));
    UI::WeakWrites::Write(txtLv, Logic_Research::GetCurLvToMaxLv(key));
    UI::WeakWrites::Write(txtMaxLv, Tessary::StringFormat::Format("Lv.{0}", lv));
    UI::WeakWrites::Write(txtTime, UITool::LeftTimeToTextTwoUnit(Logic_Research::GetResearchTime(key)));
    UI::WeakWrites::Write(txtCost, std::to_string(Logic_Research::GetResearchCost(key, lv)));
    Show(resToggler, Logic_Research::IsResearching(key));
    Show(maxLvToggler, row->IsMaxLv(lv));
}

void UISlotResearch::OnExit() {
    _action = nullptr;
    UISlot::OnExit();
}

void UISlotResearch::OnBtnClickDiscoverRes() {
    UserData::UserDataCore* data = User::data();
    // The state is worked out afresh, since the stored one dates from the last refresh.
    if (data == nullptr || _GetState(key) != State::NewResearch) return;
    data->resInfo()->AddNew(key);
    // Sent after AddNew, so receivers that read the user's data find the research there.
    Tessary::UIStateManager::Send("OpenUIPopResearchAlarm",
                                  UIPopResearchCompleteParam::Create(key, StringEx::ToLang("Lo_NewDiscovery")));
    Tessary::UIStateManager::Send("OnRefreshLab");
    Tessary::UIStateManager::Send("OnRefreshResearchList");
}

void UISlotResearch::OnBtnClickPurchase() {
    const UserData::UserDataCore* data = User::data();
    const auto* row = Tables::Research::Get(key);
    if (data == nullptr || row == nullptr || !data->resInfo()->HasResearch(key)) return;
    // One laboratory at a time, and nothing past the top level.
    if (Logic_Research::IsResearching(key) || row->IsMaxLv(data->resInfo()->GetLv(key))) return;
    if (_action) {
        // OnExit clears _action; if the call led there without this copy, the function would be
        // destroyed while running.
        const Action action = _action;  // the action may rebuild the list
        action(key);
    }
}
