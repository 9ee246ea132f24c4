/*
 * Runs one gold rush seat, from spawning it to asking for its purchase. A tap goes to OnClickBtn,
 * which picks manager selection, package popup or gem purchase by ownership and seat kind. The gem
 * path runs through OnBtnPayment, a confirm popup and OnPurchase, which hands the key and index to
 * the rush seat neighbour. _entered guards these steps, so a seat that was refused or has exited
 * sells and opens nothing.
 */
#include "ui/hud/HUDRushManagerSlot.h"

#include <string>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Popup/UIBasePopupContextExtention.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/PopupRequest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "rules/IRushSeatPurchase.h"
#include "rules/Logic_Rush.h"
#include "rules/RuleNeighbours.h"
#include "tables/CurrencyType.h"
#include "ui/lobby/UIPopPackageParam.h"
#include "ui/shop/UIPopPurchaseConfirmParam.h"
#include "ui/toggler/Toggler.h"
#include "ui/widget/UIButtonPayment.h"
#include "userdata/RewardEtc.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

namespace {

// Valid indexes run from 0 to maxSlotCount - 1; maxSlotCount itself is refused.
bool IsSeat(int slotIndex) { return slotIndex >= 0 && slotIndex < Logic_Rush::GoldRush::maxSlotCount; }

}  // namespace

HUDRushManagerSlot* HUDRushManagerSlot::Generate(platform::Transform* followTarget, const std::string& rushKey,
                                                 int slotIndex, UnitModel* rushModel) {
    HUDRushManagerSlot* slot = Spawn<HUDRushManagerSlot>(TEMPLATE, std::any(Param{rushKey, slotIndex, rushModel}));
    if (slot == nullptr) return nullptr;
    slot->SetFollowTarget(followTarget);
    // Does nothing on a seat that OnEnter refused, because SetPaymentBtn returns while _entered is
    // false.
    slot->OnRefresh();
    return slot;
}

void HUDRushManagerSlot::OnEnter(const std::any& param) {
    HUD::OnEnter(param);
    const Param* p = ParamOf<Param>(param, "HUDRushManagerSlot needs its seat parameter");
    _entered = p != nullptr && IsSeat(p->slotIndex);
    // A refused seat keeps the default Param, whose slotIndex of 0 is itself a valid seat. That is
    // why later steps test _entered and not the index.
    _param = _entered ? *p : Param{};
    if (p != nullptr && !_entered) gameObject()->SetActive(false);  // no such seat: nothing to sell or open
}

bool HUDRushManagerSlot::IsOwned() const {
    const UserData::UserDataCore* data = User::data();
    // Missing user data counts as not owned.
    return data != nullptr && data->rushInfo()->HasSlot(RushType::GoldRush, _param.slotIndex);
}

bool HUDRushManagerSlot::IsPackageSlot() const { return Logic_Rush::GoldRush::IsPackageSlot(_param.slotIndex); }

bool HUDRushManagerSlot::ActivePaymentBtn() const { return !IsOwned() && !IsPackageSlot(); }

void HUDRushManagerSlot::SetPaymentBtn() {
    if (!_entered) return;
    if (Toggler* t = palymentBtntoggler.get()) t->SetToggle(ActivePaymentBtn());
    if (Toggler* t = imgSlotToggler.get()) t->SetToggle(IsPackageSlot());
    if (UIButtonPayment* button = paymentBtn.get()) {
        // The cost and callback are set for owned and package seats too; the toggler above decides
        // whether the button shows.
        button->OnEnter(CurrencyType::Gem, std::to_string(Logic_Rush::GoldRush::GetSlotGemCost(_param.slotIndex)),
                        [self = platform::WeakRef<HUDRushManagerSlot>(this)] {
                            if (HUDRushManagerSlot* slot = self.get()) slot->OnBtnPayment();
                        });
    }
}

void HUDRushManagerSlot::OnClickBtn() {
    if (!_entered) return;
    // Ownership is tested first, so an owned package seat opens the selection and not the package
    // offer.
    if (IsOwned()) {
        Tessary::UIStateManager::Send(EventName::Rush::OpenPopRushManagerSelect);
        return;
    }
    if (IsPackageSlot()) {
        const UserData::UserDataCore* data = User::data();
        // The package is already held, so there is nothing to offer and the tap ends here.
        if (data != nullptr && data->rewardEtc()->HasRushManagerSlot()) return;
        (void)PopupRequest::Open(EventName::UI::OpenUIPopPackage, UIPopPackageParam::Create(productKey));
        return;
    }
    OnBtnPayment();
}

void HUDRushManagerSlot::OnBtnPayment() {
    if (!_entered) return;
    auto* confirm = UIPopPurchaseConfirmParam::Create(PurchaseConfirmType::ManagerSlot, std::string(),
                                                      Tessary::BigNum(0));
    ::Tessary::UI::UIBasePopupContextExtention::SetConfirmCallback(
        confirm, [self = platform::WeakRef<HUDRushManagerSlot>(this)] {
            // The popup may stay open longer than the seat lives, so the seat is looked up again
            // on confirm.
            if (HUDRushManagerSlot* slot = self.get()) slot->OnPurchase();
        });
    (void)PopupRequest::Open(EventName::UI::OpenUIPopPurchaseConfirm, confirm);
}

void HUDRushManagerSlot::OnPurchase() {
    // Checked again because the seat may have exited while the confirm popup was open.
    if (!_entered) return;
    if (IRushSeatPurchase* seats = RuleNeighbours::rushSeats()) seats->Purchase(_param.rushKey, _param.slotIndex);
}

void HUDRushManagerSlot::SetFlipBtnImage(const platform::Transform* target) {
    platform::Transform* seat = slotHolder.get();
    if (seat == nullptr || target == nullptr) return;
    // A seat at x 3 with its target at x 1 gets -1 and is mirrored; equal positions give 1 and
    // leave it as it is.
    const float x = seat->position().x > target->position().x ? -1.0f : 1.0f;
    seat->localScale(platform::Vector3(x, 1, 1));
}

void HUDRushManagerSlot::OnEvent(Tessary::EventMessage* msg) {
    if (msg == nullptr) return;
    HUD::OnEvent(msg);
    if (msg->Msg == "RefreshManager") OnRefresh();
}

void HUDRushManagerSlot::Toggle(bool isOn) {
    if (platform::GameObject* h = holder.get()) h->SetActive(isOn);
}

void HUDRushManagerSlot::OnExit() {
    if (UIButtonPayment* button = paymentBtn.get()) button->OnExit();
    _param = Param{};
    _entered = false;
    HUD::OnExit();
}

}  // namespace UI
