/*
 * Draws a package offer and sells it. discountShown_ records which look is in use: StartDiscount
 * and StopDiscount set it, OnRefresh draws by it, and OnDiscountChanged compares it with the
 * model. Reward entries are made on entry and left alone by a redraw. A purchase ends in two
 * callbacks, the payment's answer and the reward screen's end, which meet in a shared
 * CloseHandoff.
 */
#include "ui/lobby/UIPopPackageView.h"

#include <array>
#include <memory>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/CachedDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "rules/Logic_Rush.h"
#include "rules/Logic_Shop.h"
#include "tables/RewardType.h"
#include "tables/TableRewardData.h"
#include "tables/TableShopData.h"
#include "tables/generated/TablesReward.h"
#include "ui/lobby/UIPopPackageDiscountButton.h"
#include "ui/shop/UISlotShopRewardPackage.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// Packages whose perks read better as their names alone.
constexpr std::array<const char*, 4> NAME_ONLY = {"Shop_Main_Package_Lab", "Shop_Main_Package_AdRemove",
                                                  "Shop_Main_Package_FactoryX2", "Shop_Main_Package_FactoryX3"};

// Expects the package's own key. Model->pack() keeps that key during a discount, so the list needs
// no twins.
bool NameOnly(const std::string& pack) {
    for (const char* key : NAME_ONLY)
        if (pack == key) return true;
    return false;
}

// The opener's close action, handed from the popup to the end of the reward screen. The reward screen may end
// before the payment's answer reaches the popup (a product that shows none), or after it.
struct CloseHandoff {
    Tessary::UI::PopupCallback callback;
    bool held = false;       // the popup handed its action over
    bool completed = false;  // the reward screen ended
    // Both sides call this, and the later one runs the action. If the reward screen ends first,
    // completed is set but held is false and nothing runs; the payment's answer then sets held,
    // and its call runs the action.
    void RunWhenBoth() {
        if (!held || !completed) return;
        const Tessary::UI::PopupCallback run = std::move(callback);
        callback.Clear();
        run();
    }
};

}  // namespace

void UIPopPackageView::OnEnter(UIPopPackageModel* model) {
    UIPopupViewT::OnEnter(model);
    if (platform::GameObject* pattern = pfSlot.get()) pattern->SetActive(false);
    // Comes before OnRefresh, which picks the look from discountShown_ and needs the button to
    // have the twin's key by then.
    if (Model != nullptr && Model->IsDiscounting()) StartDiscount();
    OnRefresh();
    GenerateRewardSlots();
}

void UIPopPackageView::OnExit() {
    StopDiscount();
    UIPopupViewT::OnExit();
}

void UIPopPackageView::StartDiscount() {
    discountShown_ = true;
    // The look first: the button's countdown runs on its own object, which must be showing.
    if (UI::ActiveToggler* look = toggleDiscount.get()) look->SetToggle(true);
    UIPopPackageDiscountButton* button = discountButton.get();
    const Tessary::Table::TableShopData* row = Model != nullptr ? Model->Row() : nullptr;
    if (button != nullptr && row != nullptr) button->OnEnter(row->subItemKey());
}

void UIPopPackageView::StopDiscount() {
    // Without a discount on show there is no countdown to stop. The look is not switched here;
    // OnRefresh does that after a change.
    if (!discountShown_) return;
    discountShown_ = false;
    if (UIPopPackageDiscountButton* button = discountButton.get()) button->OnExit();
}

void UIPopPackageView::OnDiscountChanged() {
    const bool discounting = Model != nullptr && Model->IsDiscounting();
    // A repeated message ends here. When the discount runs out, discounting is false and
    // discountShown_ is true, so the countdown stops and the package's own price is drawn.
    if (discounting == discountShown_) return;
    if (discounting)
        StartDiscount();
    else
        StopDiscount();
    OnRefresh();
}

void UIPopPackageView::OnRefresh() {
    const Tessary::Table::TableShopData* row = Model != nullptr ? Model->Row() : nullptr;
    if (row == nullptr) return;
    if (UI::UIText* name = txtPackageName.get()) name->SetText(StringEx::ToLang(row->nameKey()));
    if (UI::ActiveToggler* look = toggleDiscount.get()) look->SetToggle(discountShown_);
    if (discountShown_) {
        if (UIPopPackageDiscountButton* button = discountButton.get()) button->OnRefresh();
    } else if (UI::UIText* price = txtPrice.get()) {
        price->SetText(row->GetPrice());
    }
}

void UIPopPackageView::GenerateRewardSlots() {
    const Tessary::Table::TableShopData* row = Model != nullptr ? Model->Row() : nullptr;
    const platform::Prefab* pattern = platform::Prefab::Find(pfSlotPath);
    platform::Transform* holder = rewardHolder.get();
    if (row == nullptr || pattern == nullptr || holder == nullptr) return;
    const bool nameOnly = NameOnly(Model->pack());
    // The entries follow the package's own row, even while the twin is on sale.
    for (const RewardInfo& reward : row->rInfos) {
        auto* entry = platform::Object::Instantiate<UI::UISlotShopRewardPackage>(*pattern, holder);
        if (entry == nullptr) continue;
        // Switched on explicitly, so an inactive template still gives visible entries.
        entry->gameObject()->SetActive(true);
        entry->OnEnter(reward);
        const Tessary::Table::TableRewardData* rewardRow = Tables::Reward::Get(reward.key);
        // Only ETC rewards are cut to their names; others in the same package keep what OnEnter
        // gave them.
        if (nameOnly && rewardRow != nullptr && rewardRow->rewardType() == RewardType::ETC) entry->SetTextOnlyName();
        rewardSlots.emplace_back(entry);
    }
}

void UIPopPackageView::OnBtnPurchase() {
    if (Model == nullptr) return;
    const std::string pack = Model->pack();
    UserData::UserDataCore* data = User::data();
    // The check uses the package's key, even when the twin is what will be bought.
    if (pack.empty() || data == nullptr || !data->shop()->IsBuyable(pack)) return;
    // Fixed at the tap: if the discount ends during the payment, the callbacks still name the
    // product that was bought.
    const std::string target = Model->GetTargetPackKey();
    // Owned by both callbacks, so it outlives the popup for as long as either is still held.
    auto handoff = std::make_shared<CloseHandoff>();
    const platform::WeakRef<UIPopPackageView> self(this);
    Logic_Shop::Purchase(
        target,
        [self, target, handoff](eResult result) {
            if (result != eResult::Success) return;
            // If the popup is already gone, held stays false and the handoff runs nothing, but the
            // purchase's effects below still apply.
            if (UIPopPackageView* view = self.get()) {
                if (Tessary::UI::UIBasePopupParam* param = view->Model != nullptr ? view->Model->BaseParam : nullptr) {
                    // Taken out before the close, because the param disposes of itself on exit.
                    handoff->callback = param->onCloseCallback;
                    param->onCloseCallback.Clear();
                }
                handoff->held = true;
                view->OnCloseSelfWithoutCallBack();
            }
            // The effects and the message come before RunWhenBoth, so an action that is due now
            // finds them applied.
            OnPurchaseSuccess(target);
            Tessary::UIStateManager::Send(EventName::UI::OnPurchasePackage, target);
            handoff->RunWhenBoth();
        },
        true, 1,
        [handoff] {
            handoff->completed = true;
            handoff->RunWhenBoth();
        });
}

// Gets the key that was bought, package or twin, so both forms are matched. Unlisted keys, such as
// Shop_Main_Package_AdRemove, change nothing here.
void UIPopPackageView::OnPurchaseSuccess(const std::string& productKey) {
    if (productKey == "Shop_Main_Package_Lab" || productKey == "Shop_Main_Package_Dis_Lab") {
        if (UserData::UserDataCore* data = User::data()) data->labInfo()->RefreshPackageLabPurchased();
    } else if (productKey == "Shop_Main_Package_RushManager" || productKey == "Shop_Main_Package_Dis_RushManager") {
        Logic_Rush::GoldRush::AddPackageSlot();
    } else if (productKey == "Shop_Main_Package_FactoryX2" || productKey == "Shop_Main_Package_FactoryX3" ||
               productKey == "Shop_Main_Package_Dis_FactoryX2" || productKey == "Shop_Main_Package_Dis_FactoryX3") {
        Tessary::GameStateManager::Send(EventName::World::BuyFactoryPackage);
        if (CachedDataManager::HasInstance()) CachedDataManager::In()->SetDirty();
    }
}
