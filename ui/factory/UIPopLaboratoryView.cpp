/*
 * Fills the popup's anchors with laboratory slots and keeps them current while the popup is open.
 * Opening it and each full refresh go through Generateslots(), which drops the old slots, builds
 * new ones from the table and the user's data, and starts a repeating call. That call redraws just
 * the slots whose research is running. The slots are held by weak reference in labSlots, so each
 * loop has to skip the ones that are gone. OnLeave() has to run at closing to stop the call and
 * give the slots back.
 */
#include "ui/factory/UIPopLaboratoryView.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "core/time/TimeMan.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RepeatingCall.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "rules/Logic_SortigManager.h"
#include "tables/Laboratory.h"
#include "tables/TopBarType.h"
#include "ui/UITool.h"
#include "ui/factory/UISlotLaboratory.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "ui/widget/UINoti.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/RewardEtc.h"
#include "userdata/User.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"

void UIPopLaboratoryView::OnEnter(UIPopLaboratoryModel* model) {
    UIPopupViewT::OnEnter(model);
    Tessary::UIStateManager::Send(EventName::UI::OnSwitchingTopBar, TopBarType::Research);
    OnRefresh();
}

void UIPopLaboratoryView::OnRefresh() {
    Generateslots();
    RefreshExperimentNoti();
    RefreshAuto();
}

void UIPopLaboratoryView::OnLeave() {
    Tessary::UIStateManager::Send(EventName::UI::OnSwitchingTopBar, TopBarType::MainLobby);
    Tessary::UIStateManager::Send("RefreshAsset");
    platform::RepeatingCall::Stop(*this, REFRESH_SLOTS);
    RemoveSlots();
}

// Can be called again at any time, since it first stops the repeating call and empties the list.
// Without user data or anchors it ends there, with no slots and no refresh running.
void UIPopLaboratoryView::Generateslots() {
    platform::RepeatingCall::Stop(*this, REFRESH_SLOTS);
    RemoveSlots();
    const UserData::UserDataCore* data = User::data();
    if (data == nullptr || slotHolders.empty()) return;
    const auto labInfo = data->labInfo();
    const std::vector<std::string>& keys = Tables::Laboratory::GetLabKeysExcludePackage();
    labInfo->RefreshPackageLabPurchased();
    // An anchor without a floor folds away, so the floors shown stand together.
    for (const platform::WeakRef<platform::Transform>& holder : slotHolders)
        if (platform::Transform* h = holder.get()) h->gameObject()->SetActive(false);
    // Shows the anchor, creates a slot under it and records it in labSlots. An anchor that is out
    // of range or gone is skipped.
    auto add = [this](const std::string& key, size_t anchor) {
        platform::Transform* holder = anchor < slotHolders.size() ? slotHolders[anchor].get() : nullptr;
        if (holder != nullptr) holder->gameObject()->SetActive(true);
        UISlotLaboratory* slot = holder != nullptr ? UI::UISlot::Generate<UISlotLaboratory>(holder) : nullptr;
        if (slot == nullptr) return;
        slot->OnEnter(key);
        labSlots.emplace_back(slot);
    };
    // The owned laboratories, then exactly one to buy.
    for (size_t i = 0; i < keys.size() && i + 1 < slotHolders.size(); ++i) {
        // The last anchor is kept free for the package laboratory. With 5 anchors, 6 keys and the
        // first 2 owned, anchors 0 and 1 take the owned ones, anchor 2 the one to buy, then the
        // loop ends and anchor 3 stays folded.
        add(keys[i], i);
        if (!labInfo->HasLaboratory(keys[i])) break;
    }
    const std::string& packageKey = Tables::Laboratory::GetPackageLabKey();
    // An empty package key leaves the last anchor folded.
    if (!packageKey.empty()) add(packageKey, slotHolders.size() - 1);
    // The callback holds a plain this; the call is stopped by the same view and name in OnLeave().
    platform::RepeatingCall::Start(*this, REFRESH_SLOTS, [this] { RefreshSlots(true); }, REFRESH_PERIOD);
}

void UIPopLaboratoryView::RemoveSlots() {
    for (const platform::WeakRef<UISlotLaboratory>& ref : labSlots) {
        if (UISlotLaboratory* slot = ref.get()) slot->OnExit();
    }
    // Cleared so that a second call finds nothing and no slot gets OnExit() twice from here.
    labSlots.clear();
}

void UIPopLaboratoryView::RefreshSlots(bool researchingOnly) {
    for (const platform::WeakRef<UISlotLaboratory>& ref : labSlots) {
        UISlotLaboratory* slot = ref.get();
        if (slot == nullptr) continue;
        // The state is read anew on each pass, so a slot joins or leaves the periodic redraw
        // without being registered anywhere.
        if (!researchingOnly || slot->state == UISlotLaboratory::State::Researching) slot->OnRefresh();
    }
}

void UIPopLaboratoryView::RefreshExperimentNoti() {
    const UserData::UserDataCore* data = User::data();
    // Missing user data counts as not full, which switches the mark off.
    const bool full = data != nullptr && data->labInfo()->experiment.IsMax(TimeMan::NowJs());
    if (UI::UINoti* noti = notiExperimentPointRcvable.get()) noti->Toggle(full);
}

void UIPopLaboratoryView::OnChangeAlarmState() {
    for (const platform::WeakRef<UISlotLaboratory>& ref : labSlots) {
        UISlotLaboratory* slot = ref.get();
        if (slot != nullptr && slot->state == UISlotLaboratory::State::Researching) slot->SetAlarm();
    }
}

void UIPopLaboratoryView::OnSetManager(const std::string& manKey) {
    const std::string percent = manKey.empty() ? std::string("0%") : Logic_SortigManager::GetReductionResTimeToPercent(manKey);
    if (UI::UIText* text = txtTime.get()) {
        text->text(Tessary::StringFormat::Format(StringEx::ToLang("Lo_Laboratory_ReductionResTime"), percent));
    }
    if (platform::Animator* a = anim.get()) a->SetTrigger(trigger);
}

void UIPopLaboratoryView::OnClickBtnAuto() {
    const UserData::UserDataCore* data = User::data();
    if (data == nullptr) return;
    if (!data->rewardEtc()->HasLabAutoAssign()) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_LabManagerAssign"));
        return;
    }
    // The switch is flipped in the user's config itself, and RefreshAuto() then draws the toggler
    // from that same value.
    data->userConfig()->labManAuto = !data->userConfig()->labManAuto;
    RefreshAuto();
}

void UIPopLaboratoryView::OnBtnOpenExperimentLab() { Tessary::UIStateManager::Send("OpenUIExperimentLab"); }

void UIPopLaboratoryView::RefreshAuto() {
    const UserData::UserDataCore* data = User::data();
    if (UI::Toggler* toggler = autoToggler.get()) toggler->SetToggle(data != nullptr && data->userConfig()->labManAuto);
}
