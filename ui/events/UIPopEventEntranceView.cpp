/*
 * Draws the event entrance popup from the world type kept in its model: backgrounds, description,
 * reward slots, time left and enter button. OnEnter builds the slots and starts a routine that
 * renews the time and the button every REFRESH_SEC; OnExit returns the slots and stops the
 * routine. Whether the player may enter is tested again at the tap, whatever the button shows.
 */
#include "ui/events/UIPopEventEntranceView.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Image.h"
#include "rules/EventPass.h"
#include "tables/EventPass.h"
#include "ui/ColorConfig.h"
#include "ui/UITool.h"
#include "ui/events/EventWorldEntry.h"
#include "ui/events/UIEventTopBar.h"
#include "ui/events/UIPopEventInfoParam.h"
#include "ui/events/UISlotEventReward.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"

namespace {

// The entry of a list by world type - 1; none outside it.
template <class T>
const T* ByWorldType(const std::vector<T>& list, WorldType wType) {
    // A type with value 1 reads entry 0; value 0 gives index -1 and so no entry.
    const int index = static_cast<int>(wType) - 1;
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

// Null for a type without a description, which OnRefresh turns into an empty text.
const char* DescKey(WorldType wType) {
    switch (wType) {
        case WorldType::GoldMine:
            return "Lo_EventDesc_GoldMine";
        case WorldType::Galaxy:
            return "Lo_EventDesc_Galaxy";
        case WorldType::DiamondMine:
            return "Lo_EventDesc_DiaMine";
        default:
            return nullptr;
    }
}

}  // namespace

void UIPopEventEntranceView::OnEnter(UIPopEventEntranceModel* model) {
    UIPopupViewT::OnEnter(model);
    if (UIEventTopBar* bar = topBar.get()) {
        bar->_worldType = model->curEventType;
        bar->OnRefresh();
    }
    // ChangeScene sets this flag and only this line clears it: left true, the enter button would
    // do nothing on the next opening.
    isChangeScene = false;
    // Slots left from an earlier opening go first, so that the row below is counted and placed
    // from this opening's rewards alone.
    ReturnSlots();
    platform::Transform* holder = slotHolder.get();
    for (const RewardInfo& reward :
         Tables::EventPass::GetHighestRewardInfos(model->curEventType, EventRewardType::Normal, SHOWN_REWARDS)) {
        auto* slot = UI::UISlot::Generate<UISlotEventReward>(holder);
        // A slot that could not be made is left out of the list, so the row closes up without a
        // gap.
        if (slot == nullptr) continue;
        slot->OnEnter(reward, EventRewardType::Normal, nullptr);
        slot->Transition(UISlotEventReward::State::Show);
        slot->OnRefresh();
        // The holder's last child (its closing piece) stays last.
        if (holder != nullptr && holder->childCount() >= 2) slot->transform()->SetSiblingIndex(holder->childCount() - 2);
        slots.emplace_back(slot);
    }
    // Centred in a row, in table order.
    const float step = SLOT_WIDTH + SLOT_SPACING;
    // The row is centred on 0. Four slots with a step of 220 start at -220 * 3 / 2 = -330 and go
    // on at -110, 110 and 330; a single slot stands at 0.
    const float first = -step * (static_cast<float>(slots.size()) - 1.0f) / 2.0f;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (UISlotEventReward* slot = slots[i].get())
            slot->transform()->localPosition(platform::Vector3(first + step * static_cast<float>(i), 0.0f, 0.0f));
    }
    OnRefreshLeftTime();
    OnRefreshEnterButton();
    OnRefresh();
    // A routine still running from an earlier opening is stopped, so that one view never has two
    // of them ticking.
    if (_tick.IsRunning()) StopCoroutine(_tick);
    _tick = StartCoroutine(Ticking(platform::WeakRef<UIPopEventEntranceView>(this)));
}

void UIPopEventEntranceView::OnExit() {
    ReturnSlots();
    if (_tick.IsRunning()) StopCoroutine(_tick);
    UIPopupViewT::OnExit();
}

void UIPopEventEntranceView::OnRefresh() {
    if (Model == nullptr) return;
    const WorldType wType = Model->curEventType;
    // A type without an entry in the list leaves the picture as it was.
    if (const std::string* path = ByWorldType(spriteBg, wType); path != nullptr && imgBg)
        imgBg->sprite(platform::SpriteManifest::LoadSprite(*path));
    if (const std::string* path = ByWorldType(spriteTopBg, wType); path != nullptr && imgTopBg)
        imgTopBg->sprite(platform::SpriteManifest::LoadSprite(*path));
    if (platform::Image* desc = imgDesc.get(); desc != nullptr && ColorConfig::Instance() != nullptr) {
        if (const platform::Color* tint = ByWorldType(ColorConfig::Instance()->eventDescColor, wType)) desc->color(*tint);
    }
    const char* key = DescKey(wType);
    if (UI::UIText* text = txtInfo.get()) text->text(key != nullptr ? StringEx::ToLang(key) : std::string());
}

void UIPopEventEntranceView::OnRefreshLeftTime() {
    if (UIEventTopBar* bar = topBar.get()) bar->OnRefreshLeftTime();
}

// Uses the same test as OnBtnEnterEvent, so the look and the tap agree as of the last refresh.
void UIPopEventEntranceView::OnRefreshEnterButton() {
    if (UI::Toggler* toggler = toggleEnter.get()) toggler->SetToggle(Logic::EventPass::GetState() == PassState::Opened);
}

void UIPopEventEntranceView::OnChangeLanguage() {
    if (UIEventTopBar* bar = topBar.get()) bar->OnRefresh();
    OnRefresh();
    OnRefreshLeftTime();
    OnRefreshEnterButton();
    // OnRefresh does not reach the reward slots, so they are redrawn here.
    for (const auto& slot : slots) {
        if (UISlotEventReward* s = slot.get()) s->OnRefresh();
    }
}

void UIPopEventEntranceView::OnBtnEnterEvent() {
    // Only an open event has a world to enter: between events and while its end rewards wait, the toast.
    if (Logic::EventPass::GetState() != PassState::Opened) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_EventWating"));
        return;
    }
    ChangeScene();
}

// Lets only the first call through for each opening, so that a double tap does not enter the event
// world twice.
void UIPopEventEntranceView::ChangeScene() {
    if (isChangeScene) return;
    isChangeScene = true;
    EventWorldEntry::Enter();
}

void UIPopEventEntranceView::OnBtnOpenEventInfo() {
    if (Model == nullptr) return;
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEventInfo,
                                  UIPopEventInfoParam::Create(Model->curEventType, EventInfoTabType::Reward));
}

// Holds the view by a weak reference alone and tests it again after every wait, so the routine
// ends by itself once the view is gone. The first pass runs before any wait.
platform::Routine UIPopEventEntranceView::Ticking(platform::WeakRef<UIPopEventEntranceView> self) {
    for (;;) {
        if (!self) co_return;
        self->OnRefreshLeftTime();
        self->OnRefreshEnterButton();
        co_yield Tessary::YieldCache::WaitForSeconds(REFRESH_SEC);
    }
}

// Lets each slot that still exists run its own exit before the list is emptied. With an empty list
// it does nothing, so both OnEnter and OnExit can call it.
void UIPopEventEntranceView::ReturnSlots() {
    for (const auto& slot : slots) {
        if (UISlotEventReward* s = slot.get()) s->OnExit();
    }
    slots.clear();
}
