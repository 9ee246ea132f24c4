/*
 * Spawns a seat marker that follows a target over a factory floor and keeps its arrow in step with
 * the player's data. Generate packs the seat into a Param, OnEnter checks and stores it, and
 * refreshes and taps read the stored copy. A null facModel there means no valid seat is held, and
 * both then do nothing.
 */
#include "ui/hud/HUDManagerSlot.h"

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "flow/PopupRequest.h"
#include "platform/engine/GameObject.h"
#include "rules/FocusObject.h"
#include "rules/Logic_Factory.h"
#include "ui/factory/UIPopFactoryManagerSelectParam.h"
#include "ui/toggler/Toggler.h"
#include "userdata/Factory.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/FactoryModel.h"

namespace UI {

HUDManagerSlot* HUDManagerSlot::Generate(platform::Transform* followTarget, const std::string& facKey, int slotIndex,
                                         FactoryModel& facModel) {
    HUDManagerSlot* slot = Spawn<HUDManagerSlot>(TEMPLATE, std::any(Param{facKey, slotIndex, &facModel}));
    if (slot != nullptr) slot->SetFollowTarget(followTarget);
    return slot;
}

void HUDManagerSlot::OnEnter(const std::any& param) {
    HUD::OnEnter(param);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a wrong
    // parameter and a Param without a model share the path below.
    const Param* p = std::any_cast<Param>(&param);
    if (p == nullptr || p->facModel == nullptr) {
        LogEx::E(Log::to, "HUDManagerSlot needs its seat parameter with the factory model");
        _param = Param{};
        Toggle(false);
        return;
    }
    _param = *p;
    if (FocusObject* focus = focusObj.get()) focus->SetTarget(_param.facKey);
}

void HUDManagerSlot::OnRefresh() {
    if (_param.facModel == nullptr) return;
    const UserData::UserDataCore* data = User::data();
    const auto record = data != nullptr ? data->facInfo()->Get(_param.facKey) : nullptr;
    // A floor without a record counts as an empty seat, so the arrow then depends on
    // HasPlacableManager alone.
    const bool empty = !record || record->IsManagerSlotEmpty(_param.slotIndex);
    if (Toggler* arrow = toggleTouchArrow.get()) {
        arrow->SetToggle(empty && Logic_Factory::HasPlacableManager(_param.facKey));
    }
}

void HUDManagerSlot::OnBtnClick() {
    if (_param.facModel == nullptr) return;
    (void)PopupRequest::Open(EventName::UI::OpenUIPopFactoryManagerSelect,
                             UIPopFactoryManagerSelectParam::Create(_param.facModel->key()));
}

void HUDManagerSlot::OnEvent(Tessary::EventMessage* msg) {
    if (msg == nullptr) return;
    HUD::OnEvent(msg);
    if (msg->Msg == "RefreshManager") OnRefresh();
}

void HUDManagerSlot::Toggle(bool isOn) {
    if (platform::GameObject* h = holder.get()) h->SetActive(isOn);
}

void HUDManagerSlot::OnExit() {
    // Drops the raw model pointer, so a tap or refresh that comes after the exit returns early.
    _param = Param{};
    HUD::OnExit();
}

}  // namespace UI
