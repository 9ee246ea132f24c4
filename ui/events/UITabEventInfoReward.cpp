/*
 * Runs the tab that lists the pass levels with a gauge behind them. OnEnter hooks the list's
 * new-cell callback, loads the rows and then scrolls towards the level reached; the callback moves
 * the gauge into the list's content, and FillGage gives it its height there and on each refresh.
 * OnRefresh also settles the two badges and the receive state. OnExit and OnDestroy both unhook
 * the callback.
 */
#include "ui/events/UITabEventInfoReward.h"

#include <algorithm>

#include "Tessary/Easing/Easing.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/RectTransform.h"
#include "rules/EventPass.h"
#include "rules/QuestManager.h"
#include "tables/EventPass.h"
#include "ui/UITool.h"
#include "ui/events/UIEnhancedTabEventInfoRewardScroller.h"
#include "ui/events/UIPopBuyEventPassParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "userdata/EventPass.h"
#include "userdata/Pass.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

int PassLv() {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->pass()->eventPass.lv : 0;
}

void SetSprite(const platform::WeakRef<platform::Image>& image, const std::vector<std::string>& sprites,
               WorldType wType) {
    // World types count from 1 here and sprites from 0; a type of 0 or one past the list leaves
    // the image as it is.
    const int index = static_cast<int>(wType) - 1;
    if (!image || index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return;
    image->sprite(platform::SpriteManifest::LoadSprite(sprites[static_cast<std::size_t>(index)]));
}

}  // namespace

platform::RecyclingScrollList* UITabEventInfoReward::List() const {
    return scroller ? scroller->scroller.get() : nullptr;
}

void UITabEventInfoReward::OnEnter(WorldType worldType) {
    UITabEventInfo::OnEnter(worldType);
    if (platform::RecyclingScrollList* list = List()) {
        // Set before the scroller is filled, so that cells made by the filling are reported. The
        // weak reference lets the callback do nothing if the list outlives the tab.
        list->cellViewInstantiated = [self = platform::WeakRef<UITabEventInfoReward>(this)](
                                         platform::RecyclingScrollList& l, platform::RecyclingScrollCell& cell) {
            if (UITabEventInfoReward* tab = self.get()) tab->CellViewInstantiated(l, cell);
        };
    }
    if (UIEnhancedTabEventInfoRewardScroller* s = scroller.get())
        s->OnEnter(UIEnhancedTabEventInfoRewardScroller::GenerateDatas(_worldType));
    Focus(PassLv());
}

void UITabEventInfoReward::Focus(int targetIdx) {
    // Aims two below the given index but not under 0: level 7 jumps to index 5, and levels 0 to 2
    // jump to index 0.
    if (platform::RecyclingScrollList* list = List())
        list->JumpToDataIndex(std::max(targetIdx - 2, 0), 0.0f, 0.0f, true, FOCUS_SEC, &Tessary::Easing::OutExpo);
}

void UITabEventInfoReward::CellViewInstantiated(platform::RecyclingScrollList& list, platform::RecyclingScrollCell&) {
    platform::RectTransform* gage = rectGage.get();
    platform::RectTransform* content = list.Container();
    if (gage == nullptr || content == nullptr) return;
    // This runs for every new cell, so the gauge is reparented only if it is not there yet.
    // Sibling index 0 puts it before the rows, and earlier siblings are drawn first.
    if (gage->parent() != content) gage->SetParent(content, false);
    gage->SetSiblingIndex(0);
    // Hung from the content's top edge, growing down the rows.
    gage->anchorMin({0.5f, 1.0f});
    gage->anchorMax({0.5f, 1.0f});
    gage->pivot({0.5f, 1.0f});
    gage->anchoredPosition({0.0f, 0.0f});
    gage->sizeDelta({GAGE_WIDTH, 0.0f});
    FillGage(PassLv());
}

void UITabEventInfoReward::FillGage(int lv) {
    platform::RectTransform* gage = rectGage.get();
    const UIEnhancedTabEventInfoRewardScroller* s = scroller.get();
    if (gage == nullptr || s == nullptr) return;
    const int rows = static_cast<int>(s->datas().size());
    // A level above the number of rows fills the gauge to the last row only: level 12 with 10 rows
    // uses 10.
    gage->sizeDelta({GAGE_WIDTH, s->GetFocusTargetHeight(std::clamp(lv, 0, rows))});
}

void UITabEventInfoReward::OnRefresh() {
    if (UIEnhancedTabEventInfoRewardScroller* s = scroller.get()) s->OnRefresh();
    FillGage(PassLv());
    const int missing = QuestManager::GetEventPassQuestMissingMarbieBonusCount();
    // At most one badge is on. With 3 missing and no pass the marble badge wins; with the pass, or
    // none missing, the pass badge shows if the pass can still be bought.
    const bool marbie = missing >= 1 && !Logic::EventPass::HasPass();
    if (UI::Toggler* tag = maribeTag.get()) tag->SetToggle(marbie);
    if (UI::UIText* text = txtMarbie.get()) text->text(StringEx::ToX(missing));
    if (UI::Toggler* tag = passTag.get()) tag->SetToggle(!marbie && Logic::EventPass::IsPassBuyable());
    OnRefreshState();
}

void UITabEventInfoReward::OnRefreshState() {
    if (UI::Toggler* toggler = stateToggler.get()) toggler->SetToggle(Logic::EventPass::GetState() == PassState::Rewardable);
}

void UITabEventInfoReward::OnRefreshTypeView() {
    SetSprite(bgLeft, bgLeftSprites, _worldType);
    SetSprite(bgRight, bgRightSprites, _worldType);
}

bool UITabEventInfoReward::HasPass() const { return Logic::EventPass::HasPass(); }

void UITabEventInfoReward::OnExit() {
    if (UIEnhancedTabEventInfoRewardScroller* s = scroller.get()) s->OnExit();
    if (platform::RecyclingScrollList* list = List()) list->cellViewInstantiated = nullptr;
}

void UITabEventInfoReward::OnDestroy() {
    // Covers a tab destroyed without OnExit, which would otherwise leave its callback on the list.
    if (platform::RecyclingScrollList* list = List()) list->cellViewInstantiated = nullptr;
}

void UITabEventInfoReward::OnBtnEventPass() {
    switch (Logic::EventPass::GetState()) {
        case PassState::Closed:
            UITool::Toast(StringEx::ToLang("Lo_Toast_EventWating"));
            break;
        case PassState::Opened:
            Tessary::UIStateManager::Send(EventName::UI::OpenUIPopBuyEventPass, UIPopBuyEventPassParam::Create(_worldType));
            break;
        // In any other state, Rewardable among them, the button does nothing.
        default:
            break;
    }
}

void UITabEventInfoReward::OnBtnReceiveReward() { Logic::EventPass::OnBtnReceiveEvendEndReward(_worldType); }
