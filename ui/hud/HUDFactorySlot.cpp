/*
 * Sells one more staff or manager slot for a factory. A click opens a confirmation; its yes either
 * buys at once, shows a toast, or opens a quick-buy offer whose answer comes back to
 * OnPurchaseSlot. The popups' answers may arrive late, so they are wrapped in WhileEntered, and
 * the wallet is checked again just before charging. _param and _entered carry the slot's identity
 * through these steps.
 */
#include "ui/hud/HUDFactorySlot.h"

#include <stdexcept>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Text/StringEx.h"
#include "flow/CachedDataManager.h"
#include "flow/PopupRequest.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "rules/CondiManager.h"
#include "kinds/Contents.h"
#include "rules/EasyBuyAction.h"
#include "rules/FocusObject.h"
#include "rules/Logic_EasyBuy.h"
#include "rules/Logic_Factory.h"
#include "rules/Logic_Purchase.h"
#include "tables/Factory.h"
#include "tables/TableFactoryData.h"
#include "ui/factory/UIPopConfirmBuyParam.h"
#include "ui/lobby/UIPopPurchaseGoodsParam.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "rules/StatResearch.h"

namespace UI {

namespace {

// A key without a table row counts as the main world.
WorldType WorldOf(const std::string& facKey) {
    const auto* row = Tables::Factory::Get(facKey);
    return row != nullptr ? row->worldType() : WorldType::Main;
}

// Answers that outlive a click reach the slot only while it is the same use of the copy.
template <class F>
auto WhileEntered(HUDFactorySlot* self, F call) {
    // The exit count is taken when the callback is made, and the slot itself is held only weakly.
    return [ref = platform::WeakRef<HUDFactorySlot>(self), exits = self->exits(), call]() {
        HUDFactorySlot* slot = ref.get();
        using R = decltype(call(*slot));
        // If the count was 4 at the click and is 5 now, the copy has been left since, and the
        // answer is dropped. The caller then gets R{}, which is false for OnBuyYes.
        if (slot == nullptr || slot->exits() != exits) {
            if constexpr (std::is_same_v<R, void>) return;
            else return R{};
        }
        return call(*slot);
    };
}

}  // namespace

HUDFactorySlot* HUDFactorySlot::Generate(platform::Transform* followTarget, const std::string& facKey, int slotIndex,
                                         SlotType type) {
    // The std::any must hold exactly a Param, since OnEnter's any_cast accepts no other type.
    HUDFactorySlot* slot = Spawn<HUDFactorySlot>(TEMPLATE, std::any(Param{type, facKey, slotIndex}));
    if (slot != nullptr) slot->SetFollowTarget(followTarget);
    return slot;
}

void HUDFactorySlot::OnEnter(const std::any& param) {
    HUD::OnEnter(param);
    const Param* p = std::any_cast<Param>(&param);
    // Guards the refresh, click and purchase: after a failed entry _param holds defaults with an
    // empty key, which must not be priced or bought.
    _entered = p != nullptr;
    if (p == nullptr) {
        LogEx::E(Log::to, "HUDFactorySlot needs its slot parameter");
        _param = Param{};
        Toggle(false);
        return;
    }
    _param = *p;
    OnRefresh();
    if (FocusObject* focus = focusObj.get()) focus->SetTarget(_param.facKey);
}

Tessary::BigNum HUDFactorySlot::GetCost() const {
    switch (_param.type) {
        case SlotType::manager: {
            const auto* row = Tables::Factory::Get(_param.facKey);
            // The index is zero-based: with three costs, 2 gives the last one, while 3 or -1
            // throws.
            if (row == nullptr || _param.slotIndex < 0 ||
                _param.slotIndex >= static_cast<int>(row->managerSlotCosts().size())) {
                throw std::out_of_range("no manager slot cost for " + _param.facKey);
            }
            return row->managerSlotCosts()[static_cast<size_t>(_param.slotIndex)];
        }
        case SlotType::staff:
            return StatResearch::In()->GetStaffSlotCost(_param.facKey, _param.slotIndex, WorldOf(_param.facKey));
    }
    throw std::out_of_range("unknown slot type");
}

bool HUDFactorySlot::HasEnoughAsset() const {
    const UserData::UserDataCore* data = User::data();
    // Returns before GetCost, so with no wallet loaded even a bad slot index doesn't throw.
    if (data == nullptr || !data->bigset()) return false;
    return data->bigset()->Get(Logic_Factory::GetCostType(_param.facKey)) >= GetCost();
}

void HUDFactorySlot::OnRefresh() {
    if (!_entered) return;
    if (platform::Image* plus = imgPlus.get()) plus->sprite(HasEnoughAsset() ? spOn : spOff);
}

void HUDFactorySlot::OnBtnClick() {
    if (!_entered) return;
    const char* text = _param.type == SlotType::manager ? "Lo_UI_AskyBuyManagerSlot" : "Lo_UI_AskyBuyStaffSlot";
    // GetCost runs here to show the price, so a manager slot with no cost row throws before the
    // popup is opened.
    UIPopConfirmBuyParam* ask = UIPopConfirmBuyParam::Create(
        StringEx::ToLang("Lo_Common_ConfirmBuy"), StringEx::ToLang(text),
        Logic_Factory::GetCurrencyType(_param.facKey), GetCost(),
        WhileEntered(this, [](HUDFactorySlot& s) { return s.OnBuyYes(); }),
        WhileEntered(this, [](HUDFactorySlot& s) { s.OnBuyCancel(); }));
    (void)PopupRequest::Open(EventName::UI::OpenUIPopConfirmBuy, ask);
}

bool HUDFactorySlot::OnBuyYes() {
    if (HasEnoughAsset()) {
        OnPurchaseSlot();
        return true;
    }
    const CurrencyType currency = Logic_Factory::GetCurrencyType(_param.facKey);
    const WorldType world = WorldOf(_param.facKey);
    // Quick-buy is offered in the main world only; elsewhere a short wallet just gets the toast.
    if (world != WorldType::Main) {
        Logic_Purchase::ToastNotEnoughAsset(currency);
        return false;
    }
    // Based on the shortfall against the full slot price, which the quick-buy popup then offers to
    // cover.
    const Tessary::BigNum lack = Logic_EasyBuy::GetLackBigsetPrice(currency, GetCost());
    UIPopPurchaseGoodsParam* goods = UIPopPurchaseGoodsParam::Create(
        currency, lack, WhileEntered(this, [](HUDFactorySlot& s) { s.OnPurchaseSlot(); }), Contents::StaffSlot,
        EasyBuyAction::BuyStaffSlot, world);
    (void)PopupRequest::Open(EventName::UI::OpenUIPopPurchaseGoods, goods);
    // False although an offer is open: the slot is bought later, if at all, when the offer's
    // callback runs OnPurchaseSlot.
    return false;
}

void HUDFactorySlot::OnPurchaseSlot() {
    if (!_entered) return;
    UserData::UserDataCore* data = User::data();
    if (data == nullptr) return;
    // A wallet still short after the quick-buy buys nothing.
    if (!HasEnoughAsset()) {
        Logic_Purchase::ToastNotEnoughAsset(Logic_Factory::GetCurrencyType(_param.facKey));
        return;
    }
    // Local copies keep key, cost and currency fixed for the whole purchase, even if a receiver of
    // the events below changes _param. The cost is also read before the slot is added, so the
    // charge is worked out from the state the wallet check saw.
    const std::string facKey = _param.facKey;
    const Tessary::BigNum cost = GetCost();
    const BigsetKind costType = Logic_Factory::GetCostType(facKey);
    if (_param.type == SlotType::manager) {
        data->facInfo()->ExpendManagerSlot(facKey);
        User::SubBigset(costType, cost, Contents::ManagerSlot);
        // Sent after the slot is recorded and the wallet charged; this slot listens for it too and
        // picks its plus sprite again from the new balance.
        Tessary::EventStateManager::Send("RefreshBigset");
        Tessary::EventStateManager::Send("SpawnManagerSlot", facKey);
        return;
    }
    data->facInfo()->ExpendStaffSlot(facKey);
    User::SubBigset(costType, cost, Contents::StaffSlot);
    Tessary::EventStateManager::Send("RefreshBigset");
    Tessary::EventStateManager::Send("SpawnStaff", facKey);
    if (CachedDataManager::HasInstance()) CachedDataManager::In()->SetDirty();
    if (CondiManager::HasInstance()) CondiManager::In()->OnExpandStaffSlot(facKey);
}

void HUDFactorySlot::OnEvent(Tessary::EventMessage* msg) {
    if (msg == nullptr) return;
    // The plus sprite depends on the balance, so the wallet messages are what can change it
    // between entries.
    if (msg->Msg == "RefreshMoney" || msg->Msg == "RefreshGold" || msg->Msg == "RefreshBigset") OnRefresh();
    HUD::OnEvent(msg);
}

void HUDFactorySlot::Toggle(bool isOn) {
    if (platform::GameObject* h = holder.get()) h->SetActive(isOn);
}

}  // namespace UI
