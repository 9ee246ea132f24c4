/*
 * Shows one laboratory in the view that fits its state. OnEnter works out the state from the user
 * data, picks the matching view and enters all bound views with the key; OnRefresh then sets the
 * background, shows one panel and refreshes the current view. The state's number indexes both
 * labState and togglers, so the order of both lists has to follow the enum.
 */
#include "ui/factory/UISlotLaboratory.h"

#include "Tessary/Log/LogEx.h"
#include "flow/ResourceManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "rules/FocusObject.h"
#include "tables/Laboratory.h"
#include "tables/TableLaboratoryData.h"
#include "ui/UISprite.h"
#include "ui/factory/UILaboratoryResearching.h"
#include "ui/factory/UILaboratoryState.h"
#include "userdata/Laboratory.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

UISlotLaboratory::State UISlotLaboratory::GetState(const std::string& key) {
    const UserData::UserDataCore* data = User::data();
    const auto lab = data != nullptr ? data->labInfo()->Get(key) : nullptr;
    // A laboratory absent from the user data counts as not bought, and so does each one while
    // there is no user data.
    if (!lab) return State::Empty;
    return lab->HasResearch() ? State::Researching : State::Open;
}

void UISlotLaboratory::OnEnter(const std::string& key) {
    _key = key;
    state = GetState(key);
    const auto index = static_cast<size_t>(state);
    // A layout with too few views leaves this null, and OnRefresh then has no view to refresh.
    curLabState = index < labState.size() ? labState[index].get() : nullptr;
    // Views that are not shown are entered as well, which pairs with OnExit leaving all of them.
    for (const auto& view : labState) {
        if (UILaboratoryState* v = view.get()) v->OnEnter(key);
    }
    OnRefresh();
    if (FocusObject* focus = focusObjectPurchaseButton.get()) focus->SetTarget(key);
    if (FocusObject* focus = focusObjectEquipSlot.get()) focus->SetTarget(key);
}

void UISlotLaboratory::OnRefresh() {
    if (const auto* row = Tables::Laboratory::Get(_key)) {
        if (ResourceManager::HasInstance()) UI::UISprite::Set(imgBg.get(), ResourceManager::In()->GetSprite(row->bgName()));
    }
    const auto index = static_cast<size_t>(state);
    for (size_t i = 0; i < togglers.size(); ++i) {
        // For Researching, which is 2, only togglers[2] stays active.
        if (platform::GameObject* panel = togglers[i].get()) panel->SetActive(i == index);
    }
    if (UILaboratoryState* view = curLabState.get()) view->OnRefresh();
}

void UISlotLaboratory::OnExit() {
    for (const auto& view : labState) {
        if (UILaboratoryState* v = view.get()) v->OnExit();
    }
    UISlot::OnExit();
}

void UISlotLaboratory::SetAlarm() const {
    // The size is checked before indexing: Researching is 2, so at least three views have to be
    // bound.
    if (state != State::Researching || labState.size() <= static_cast<size_t>(State::Researching)) return;
    if (auto* view = dynamic_cast<UILaboratoryResearching*>(labState[static_cast<size_t>(State::Researching)].get())) {
        view->SetAlarm();
    }
}
