/*
 * Finds the floor whose next purchase costs least and offers it on one of two buttons, level up or
 * buy. OnEnter wires both buttons and refreshes; each refresh repeats the search and stores the
 * floor in _curCheapeastFac, which the click handlers read instead of searching again. A level up
 * is paid at once, while buying a floor goes through a confirmation popup whose yes callback does
 * the paying. Both paths check the balance, subtract the price, change the factory data, send
 * their messages, mark the cached data dirty and report to the condition manager.
 */
#include "ui/factory/UISmartLvUp.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "flow/CachedDataManager.h"
#include "flow/PopupRequest.h"
#include "flow/RuntimeDataManager.h"
#include "rules/CondiManager.h"
#include "kinds/Contents.h"
#include "rules/Logic_Factory.h"
#include "rules/Logic_Purchase.h"
#include "rules/UnlockManager.h"
#include "tables/Factory.h"
#include "tables/TableFactoryData.h"
#include "tables/World.h"
#include "tables/WorldInfo.h"
#include "ui/UISprite.h"
#include "ui/factory/UIPopConfirmBuyParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/toggler/Toggler.h"
#include "ui/widget/UIButtonPayment.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/FactoryModelEx.h"
#include "world/UnitManager.h"

namespace UI {

namespace {

bool IsBought(const std::string& facKey) {
    const UserData::UserDataCore* data = User::data();
    return data != nullptr && data->facInfo()->IsActivation(facKey);
}

// The price itself is enough: a balance of 100 pays a price of 100. Without user data the answer
// is false, so code that runs after a true result had user data to pay from.
bool CanPay(const std::string& facKey, const Tessary::BigNum& price) {
    const UserData::UserDataCore* data = User::data();
    return data != nullptr && data->bigset()->Get(Logic_Factory::GetCostType(facKey)) >= price;
}

const std::string& KeyOf(const Factory& factory) {
    // Static, because the function returns a reference and a local string would be gone by the
    // time the caller read it.
    static const std::string none;
    const FactoryModel* model = factory.GetModel();
    return model != nullptr ? model->key() : none;
}

// A purchase is reported three ways: as a bought factory, as an expanded staff slot and as a gain
// of one level. A plain level up reports only the last.
void TellConditions(const std::string& facKey, bool bought) {
    if (!CondiManager::HasInstance()) return;
    CondiManager* conditions = CondiManager::In();
    if (bought) {
        conditions->OnBuyFactory(facKey);
        conditions->OnExpandStaffSlot(facKey);
    }
    conditions->OnFactoryLvUp(facKey, 1);
}

}  // namespace

void UISmartLvUp::OnEnter(const std::string& worldKey) {
    Toggle();
    const auto* world = Tables::World::Get(worldKey);
    // A world key without a table row falls back to the main world's currency.
    const CurrencyType currency = Tables::WorldInfo::GetMainCurrency(world != nullptr ? world->worldType() : WorldType::Main);
    // The callbacks hold a weak reference, so a click that comes after the panel is destroyed does
    // nothing instead of using a dead pointer.
    const platform::WeakRef<UISmartLvUp> self(this);
    if (UIButtonPayment* lvUp = btnLvUp.get()) {
        lvUp->OnEnter(currency, " ", [self] {
            if (UISmartLvUp* panel = self.get()) panel->OnBtnLvUp();
        });
    }
    if (UIButtonPayment* buy = btnBuyFactory.get()) {
        buy->OnEnter(currency, std::string(), [self] {
            if (UISmartLvUp* panel = self.get()) panel->OnBtnBuyFactory();
        });
    }
    // Toggle refreshes only a visible panel, and does so before the buttons are entered. This call
    // runs in both cases, after the buttons have their currency and callbacks, so the prices are
    // written last.
    OnRefresh();
}

// The panel shows only when the feature is unlocked and the runtime switch is on; if either
// manager does not exist, it is hidden. A hidden panel skips the refresh and its search.
void UISmartLvUp::Toggle() {
    const bool unlocked = UnlockManager::HasInstance() && UnlockManager::In()->IsUnlock(UnlockType::SmartLvUp);
    const bool visible = unlocked && RuntimeDataManager::HasInstance() && RuntimeDataManager::In()->isOnSmartButton;
    if (Toggler* toggler = activeToggler.get()) toggler->SetToggle(visible);
    if (visible) OnRefresh();
}

Tessary::BigNum UISmartLvUp::GetOneLvUpCost(const Factory& factory) {
    const FactoryModel* model = factory.GetModel();
    return model != nullptr ? FactoryModelEx::GetLvUpCost(*model, 1) : Tessary::BigNum(0);
}

Factory* UISmartLvUp::GetCheapestLvUpCostFactory() {
    // Cleared before the search, so that when there is no unit manager or no usable factory the
    // clicks find no target and return.
    _curCheapeastFac.reset();
    if (!UnitManager::HasInstance()) return nullptr;
    Factory* best = nullptr;
    Tessary::BigNum bestCost;
    for (const auto& ref : UnitManager::In()->factories()) {
        Factory* factory = ref.get();
        // A factory without a model has no key or level to price. Skipping it also lets OnRefresh
        // read the model of the result without a test.
        if (factory == nullptr || factory->GetModel() == nullptr) continue;
        if (best == nullptr) {
            best = factory;
            bestCost = GetOneLvUpCost(*factory);
        }
        const std::string& key = KeyOf(*factory);
        // A bought floor is priced by its next level, one not yet bought by its purchase. For
        // bought floors costing 500, 300 and 300 in that order, the second replaces the first and
        // the third does not replace the second.
        const Tessary::BigNum cost = IsBought(key) ? GetOneLvUpCost(*factory) : Tables::Factory::GetFactoryExtendCost(key);
        // Strictly cheaper: a tie keeps the earlier floor.
        if (cost < bestCost) {
            best = factory;
            bestCost = cost;
        }
    }
    _curCheapeastFac = best;
    return best;
}

void UISmartLvUp::OnRefresh() {
    Factory* factory = GetCheapestLvUpCostFactory();
    if (factory == nullptr) return;
    const std::string& key = KeyOf(*factory);
    const bool bought = IsBought(key);
    // The same flag picks the button and the branch below, so the visible button and the refreshed
    // price belong together.
    if (Toggler* type = buttonTypeToggler.get()) type->SetToggle(bought);
    if (bought) {
        const auto* row = Tables::Factory::Get(key);
        UISprite::Set(facIcon.get(), Tables::Factory::GetTypeSprite(key));
        if (UIText* name = txtFacNameLv.get()) {
            name->SetText(Tessary::StringFormat::Format("{0} {1}", row != nullptr ? row->GetFactoryTypeName() : std::string(),
                                                        StringEx::ToLv(factory->GetModel()->lv())));
        }
        const Tessary::BigNum price = GetOneLvUpCost(*factory);
        if (UIText* cost = txtLvUpCost.get()) cost->SetText(price.ToString());
        if (UIButtonPayment* lvUp = btnLvUp.get()) lvUp->OnRefresh(price.ToString());
        // The toggle is on when the price can be paid. It only sets the look; the click handlers
        // check the balance themselves.
        if (GrayToggler* gray = grayTogglerLvUpButton.get()) gray->SetToggle(CanPay(key, price));
    } else {
        const Tessary::BigNum price = Tables::Factory::GetFactoryExtendCost(key);
        if (UIText* cost = txtLvUpCost.get()) cost->SetText(price.ToString());
        if (UIButtonPayment* buy = btnBuyFactory.get()) buy->OnRefresh(price.ToString());
        if (GrayToggler* gray = grayTogglerBuyFactoryButton.get()) gray->SetToggle(CanPay(key, price));
    }
}

void UISmartLvUp::OnExit() {
    if (UIButtonPayment* lvUp = btnLvUp.get()) lvUp->OnExit();
}

void UISmartLvUp::OnBtnLvUp() {
    Factory* factory = _curCheapeastFac.get();
    if (factory == nullptr) return;
    // A copy, not a reference, because the key is still used after the messages and the refresh
    // below.
    const std::string key = KeyOf(*factory);
    // Read before LvUp, since the cost depends on the factory's current level.
    const Tessary::BigNum price = GetOneLvUpCost(*factory);
    if (!CanPay(key, price)) return;
    User::SubBigset(Logic_Factory::GetCostType(key), price, Contents::FactoryLvUp);
    if (UserData::UserDataCore* data = User::data()) data->facInfo()->LvUp(key, 1);
    Tessary::UIStateManager::Send("RefreshBigset");
    Tessary::EventStateManager::Send("FactoryLvUp", key);
    if (CachedDataManager::HasInstance()) CachedDataManager::In()->SetDirty();
    // The new level has a new price, so the search runs again and another floor may become the
    // target of the next click.
    OnRefresh();
    TellConditions(key, false);
}

// Only asks: nothing is paid or activated until the popup calls OnClickPurchaseFactoryYes. When
// the balance is too small, a toast appears and no popup opens.
void UISmartLvUp::OnBtnBuyFactory() {
    Factory* factory = _curCheapeastFac.get();
    if (factory == nullptr) return;
    const std::string& key = KeyOf(*factory);
    const Tessary::BigNum price = Tables::Factory::GetFactoryExtendCost(key);
    const CurrencyType currency = Logic_Factory::GetCurrencyType(key);
    if (!CanPay(key, price)) {
        Logic_Purchase::ToastNotEnoughAsset(currency);
        return;
    }
    const platform::WeakRef<UISmartLvUp> self(this);
    UIPopConfirmBuyParam* param = UIPopConfirmBuyParam::Create(
        StringEx::ToLang("Lo_Common_ConfirmBuy"), StringEx::ToLang("Lo_UI_AskyBuyFactory"), currency, price,
        [self] {
            // If the panel is gone by the time of the answer, the result is false and nothing is
            // bought.
            UISmartLvUp* panel = self.get();
            return panel != nullptr && panel->OnClickPurchaseFactoryYes();
        },
        [self] {
            if (UISmartLvUp* panel = self.get()) panel->OnClickPurchaseFactoryNo();
        });
    (void)PopupRequest::Open(EventName::UI::OpenUIPopConfirmBuy, param);
}

// Returns true only after paying. The price and balance are read again, because the balance may
// have changed while the popup was open.
bool UISmartLvUp::OnClickPurchaseFactoryYes() {
    Factory* factory = _curCheapeastFac.get();
    if (factory == nullptr) return false;
    const std::string key = KeyOf(*factory);
    const Tessary::BigNum price = Tables::Factory::GetFactoryExtendCost(key);
    if (!CanPay(key, price)) {
        Logic_Purchase::ToastNotEnoughAsset(Logic_Factory::GetCurrencyType(key));
        return false;
    }
    User::SubBigset(Logic_Factory::GetCostType(key), price, Contents::FactoryPurchase);
    if (UserData::UserDataCore* data = User::data()) data->facInfo()->Activate(key);
    Tessary::UIStateManager::Send("RefreshBigset");
    Tessary::EventStateManager::Send("BuyFactory", key);
    // Every other purchase marks the profit figures stale; this one must too, or they show the old world.
    if (CachedDataManager::HasInstance()) CachedDataManager::In()->SetDirty();
    TellConditions(key, true);
    return true;
}

}  // namespace UI
