/*
 * Shows a factory floor's level, evolution progress, stats and price, and buys levels for it.
 * OnEnter binds the model and the widgets, then Refresh fills them, and wallet or mode events run
 * Refresh again. A click goes through OnBtnLvUp, which may ask for confirmation, to OnLvUp, which
 * works out the purchase again, charges the wallet and records the levels. These steps share
 * facModel: while it is null, Refresh and both level-up methods return at once.
 */
#include "ui/hud/HUDFactoryInfo.h"

#include <algorithm>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Popup/UIBasePopupContextExtention.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Util/EnumTraits.h"
#include "flow/CachedDataManager.h"
#include "flow/PopupRequest.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "rules/CondiManager.h"
#include "kinds/Contents.h"
#include "rules/FocusObject.h"
#include "rules/Logic_Factory.h"
#include "tables/Factory.h"
#include "tables/FactoryEvolution.h"
#include "tables/TableFactoryData.h"
#include "tables/WorldInfo.h"
#include "ui/UIPopConfirmYesOrNoParam.h"
#include "ui/UISprite.h"
#include "ui/button/ButtonRepeater.h"
#include "ui/factory/UIFactoryStat.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/widget/UIButtonPayment.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "world/FactoryModel.h"

namespace UI {

namespace {

// Falls back to x1 when there is no user data or no config yet.
UserData::LvUpType Mode() {
    const UserData::UserDataCore* data = User::data();
    const auto config = data != nullptr ? data->userConfig() : nullptr;
    return config ? config->lvUpState : UserData::LvUpType::x1;
}

}  // namespace

void HUDFactoryInfo::OnEnter(const std::any& param) {
    HUD::OnEnter(param);
    FactoryModel* const* model = std::any_cast<FactoryModel*>(&param);
    if (model == nullptr || *model == nullptr) {
        LogEx::E(Log::to, "HUDFactoryInfo needs the factory model as its parameter");
        // Drops the model of an earlier use, so that later events can't refresh the panel with it.
        facModel = nullptr;
        if (ActiveToggler* t = toggler.get()) t->SetToggle(false);
        return;
    }
    facModel = *model;
    if (UIFactoryStat* stat = facStatMain.get()) stat->OnEnter(facModel, UIFactoryStat::UIStatKind::Main);
    if (UIFactoryStat* stat = facStatSub.get()) stat->OnEnter(facModel, UIFactoryStat::UIStatKind::Sub);
    if (FocusObject* focus = focusObject.get(); focus != nullptr && facModel->tblFac() != nullptr) {
        // The focus target is the name of the factory type, not the floor's key.
        focus->SetTarget(Tessary::EnumToString(facModel->tblFac()->factoryType()));
    }
    if (UIButtonPayment* payment = uiButtonPayment.get()) {
        // The click callback holds the panel weakly, so a click that comes after the panel is
        // destroyed does nothing.
        const platform::WeakRef<HUDFactoryInfo> self(this);
        payment->OnEnter(Tables::WorldInfo::GetMainCurrency(facModel->worldType()), std::string(), [self] {
            if (HUDFactoryInfo* panel = self.get()) panel->OnBtnLvUp();
        });
    }
    // Comes last because it refreshes the stat and payment widgets, which have to be entered with
    // their model or currency first.
    Refresh();
}

const std::string& HUDFactoryInfo::facKey() const {
    // The method returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return facModel != nullptr ? facModel->key() : none;
}

// A floor counts as level 1 while there is no user data or factory record store to ask.
int HUDFactoryInfo::curLv() const {
    const UserData::UserDataCore* data = User::data();
    return data != nullptr && data->facInfo() ? data->facInfo()->GetLv(facKey()) : 1;
}

// A balance equal to the cost is enough; with no wallet loaded the answer is no.
bool HUDFactoryInfo::CanPay(BigsetKind kind, const Tessary::BigNum& cost) const {
    const UserData::UserDataCore* data = User::data();
    return data != nullptr && data->bigset() && data->bigset()->Get(kind) >= cost;
}

HUDFactoryInfo::Purchase HUDFactoryInfo::CurrentPurchase() const {
    Purchase p;
    const int lv = curLv();
    p.costType = Logic_Factory::GetCostType(facKey());
    // The count never falls below one. If GetNextPossibleLv gives 0, the purchase is one level at
    // its real price, and the callers' CanPay check then decides whether it can go ahead.
    p.count = std::max(1, Logic_Factory::GetNextPossibleLv(facKey(), lv, p.costType));
    p.cost = Logic_Factory::GetLvUpCost(facKey(), lv, p.count);
    return p;
}

void HUDFactoryInfo::Refresh() {
    if (facModel == nullptr || facModel->tblFac() == nullptr) return;
    const auto evType = facModel->tblFac()->evLvUpType();
    const int lv = curLv();
    if (UIText* text = txtLv.get()) text->SetText(StringEx::ToLv(lv));
    if (platform::Slider* front = LvFrontBonusTermBar.get()) {
        front->value(Tables::FactoryEvolution::GetProgress(evType, lv));
    }
    const int nextReq = Tables::FactoryEvolution::GetNextRequireLv(evType, lv);
    const BigsetKind costType = Logic_Factory::GetCostType(facKey());
    const int n = Logic_Factory::GetNextPossibleLv(facKey(), lv, costType);
    // The floor of one keeps a price on the button in xMax mode: with n = 0 it shows the cost of a
    // single level.
    Tessary::BigNum cost = Logic_Factory::GetLvUpCost(facKey(), lv, Mode() == UserData::LvUpType::xMax ? std::max(1, n) : 1);
    if (platform::Slider* back = LvBackBonusTermBar.get()) {
        // The back bar previews the level after n more. At level 20 with n = 5 and a next
        // requirement of 25 it is set to full; with n = 3 it shows the progress of level 23.
        back->value(nextReq == lv + n ? 1.0f : Tables::FactoryEvolution::GetProgress(evType, lv + n));
    }
    const bool canPay = CanPay(costType, cost);
    if (UIButtonPayment* payment = uiButtonPayment.get()) payment->OnRefresh(cost.ToStringTruncate());
    if (UIFactoryStat* stat = facStatMain.get()) stat->Refresh();
    if (UIFactoryStat* stat = facStatSub.get()) stat->Refresh();
    if (GrayToggler* gray = grayToggler.get()) gray->SetToggle(canPay);
    UISprite::Set(typeIcon.get(), Tables::Factory::GetTypeSprite(facKey()));
    RefreshBoosterAnimation();
}

void HUDFactoryInfo::OnBtnLvUp() {
    if (facModel == nullptr || facModel->tblFac() == nullptr) return;
    const Purchase p = CurrentPurchase();
    if (!CanPay(p.costType, p.cost)) return;
    const int lv = curLv();
    const int nextReq = Tables::FactoryEvolution::GetNextRequireLv(facModel->tblFac()->evLvUpType(), lv);
    const UserData::UserDataCore* data = User::data();
    const auto record = data != nullptr ? data->facInfo()->Get(facKey()) : nullptr;
    const bool hasManager = record && record->managers.Count() > 0;
    // Asks first only if three things hold: the purchase lands exactly on the next evolution
    // level, the floor has a manager, and IsEnoughNextAutoLv says no. At level 24 with a
    // requirement of 25, a count of 1 meets the first.
    if (p.count + lv == nextReq && hasManager && !Logic_Factory::IsEnoughNextAutoLv(facKey(), p.count)) {
        // Ends the repeat before the popup opens, so a button still held down doesn't go on
        // pressing while the question is up.
        if (ButtonRepeater* r = repeater.get()) r->OnStopPressing();
        const platform::WeakRef<HUDFactoryInfo> self(this);
        auto* ask = UIPopConfirmYesOrNoParam::Create(StringEx::ToLang("Lo_UI_UnAutoLvup"));
        ::Tessary::UI::UIBasePopupContextExtention::SetConfirmCallback(ask, [self] {
            if (HUDFactoryInfo* panel = self.get()) panel->OnLvUp();
        });
        (void)PopupRequest::Open(EventName::UI::OpenUIPopConfirmYesOrNo, ask);
        return;
    }
    OnLvUp();
}

void HUDFactoryInfo::OnLvUp() {
    if (facModel == nullptr || facModel->tblFac() == nullptr) return;
    // Worked out afresh instead of being passed in, so the count and cost fit the level and wallet
    // at this moment and may differ from those seen in OnBtnLvUp.
    const Purchase p = CurrentPurchase();
    // The confirmation may answer after the wallet moved: a wallet that is now short buys nothing.
    if (!CanPay(p.costType, p.cost)) {
        if (ButtonRepeater* r = repeater.get()) r->OnStopPressing();
        return;
    }
    // A copy, because facKey() refers into the model and the receivers of the messages below might
    // release it from the panel.
    const std::string key = facKey();
    // Read before LvUp changes the record: the evolution test below needs the old level, since it
    // adds the count itself.
    const int lv = curLv();
    User::SubBigset(p.costType, p.cost, Contents::FactoryLvUp);
    if (p.count + lv == Tables::FactoryEvolution::GetNextRequireLv(facModel->tblFac()->evLvUpType(), lv)) {
        Tessary::GameStateManager::Send("OnFactoryEvLvUp", key);
    }
    if (UserData::UserDataCore* data = User::data()) data->facInfo()->LvUp(key, p.count);
    // Sent once both the wallet and the level have changed, so a panel that refreshes on it reads
    // the new values of both.
    Tessary::UIStateManager::Send("RefreshBigset");
    Tessary::EventStateManager::Send("FactoryLvUp", key);
    if (CachedDataManager::HasInstance()) CachedDataManager::In()->SetDirty();
    if (CondiManager::HasInstance()) CondiManager::In()->OnFactoryLvUp(key, p.count);
    if (platform::Animator* a = anim.get()) a->SetTrigger(animLvUpTrigger);
}

void HUDFactoryInfo::SetBooster(bool isOn) { _isBooster = isOn; }

void HUDFactoryInfo::Toggle(bool isOn) {
    // Set directly and not through RefreshBoosterAnimation, which looks at the toggler, and that
    // still holds the old state here. Turning the panel off always clears the booster state.
    SetBooster(isOn && HasBooster());
    if (ActiveToggler* t = toggler.get()) t->SetToggle(isOn);
}

bool HUDFactoryInfo::HasBooster() const {
    UserData::UserDataCore* data = User::data();
    if (data == nullptr || facModel == nullptr || !data->world()) return false;
    // Booster time is looked up by world, so floors of the same world get the same answer.
    return data->world()->GetBoosterLeftSec(facModel->worldType()) > 0;
}

void HUDFactoryInfo::RefreshBoosterAnimation() {
    const ActiveToggler* t = toggler.get();
    // While the toggler is off, the state stays as Toggle(false) left it. Without a toggler the
    // state simply follows the booster.
    if (t != nullptr && !t->_toggle) return;
    SetBooster(HasBooster());
}

void HUDFactoryInfo::OnEvent(Tessary::EventMessage* msg) {
    if (msg == nullptr) return;
    HUD::OnEvent(msg);
    const std::string& m = msg->Msg;
    // The mode message belongs with the wallet ones because the price depends on the mode. Booster
    // messages touch neither price nor level, so they skip the full refresh.
    if (m == "RefreshBigset" || m == "RefreshMoney" || m == "RefreshGold" || m == "OnToggleFacLvUpType") {
        Refresh();
    } else if (m == "OnChargeBooster" || m == "OnStopBooster") {
        RefreshBoosterAnimation();
    }
}

void HUDFactoryInfo::OnExit() {
    if (UIButtonPayment* payment = uiButtonPayment.get()) payment->OnExit();
    SetBooster(false);
    // From here facKey() gives the empty string and HasBooster() gives false until the next
    // OnEnter.
    facModel = nullptr;
    HUD::OnExit();
}

}  // namespace UI
