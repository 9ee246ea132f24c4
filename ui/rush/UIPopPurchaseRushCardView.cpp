/*
 * Offers a single shop row at a price that depends on how many were bought today. OnRefresh turns
 * that number into the price, the remaining count and the button's look; OnBtnPurchase repeats the
 * checks on current data, since what is drawn may be out of date. The purchase logic answers
 * through a callback, which records the purchase and grants the rewards before it looks for the
 * view, so closing the popup in between loses nothing.
 */
#include "ui/rush/UIPopPurchaseRushCardView.h"

#include <algorithm>

#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "kinds/AssetKind.h"
#include "platform/engine/Transform.h"
#include "rules/IRewardFlyIn.h"
#include "rules/Logic_Purchase.h"
#include "rules/RewardBox.h"
#include "rules/RewardInfo.h"
#include "rules/RewardNeighbours.h"
#include "tables/Define.h"
#include "tables/TableShopData.h"
#include "tables/TopBarType.h"
#include "tables/generated/TablesShop.h"
#include "ui/UITool.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "userdata/Asset.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// The rush cards and the gems.
constexpr TopBarType HIGHLIGHT =
    static_cast<TopBarType>(static_cast<int>(TopBarType::RushCard) | static_cast<int>(TopBarType::Gem));

UserData::Shop* ShopRecord() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->shop().get() : nullptr;
}

// A missing shop record reads as 0 bought, but no price is offered then, because IsBuyLimited
// answers true.
int BoughtToday() {
    UserData::Shop* shop = ShopRecord();
    return shop != nullptr ? shop->GetBc(UIPopPurchaseRushCardView::shopKey) : 0;
}

int Gems() {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->asset()->Get(AssetKind::Gem) : 0;
}

}  // namespace

void UIPopPurchaseRushCardView::OnEnter(UIPopPurchaseRushCardModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
    Highlight(true);
}

void UIPopPurchaseRushCardView::OnExit() {
    // Undoes the highlight from OnEnter, which would otherwise stay on the top bar after the
    // popup.
    Highlight(false);
    UIPopupViewT::OnExit();
}

// The number already bought picks the price: 0 asks for the first card's, 1 for the second's, and
// 2 finds none.
std::optional<int> UIPopPurchaseRushCardView::GetPrice() { return Tables::Define::GetRushCardPrice(BoughtToday()); }

int UIPopPurchaseRushCardView::GetLeftCount() {
    const Tessary::Table::TableShopData* row = Tables::Shop::Get(shopKey);
    if (row == nullptr) return 0;
    // A limit of 3 with 1 bought leaves 2; a limit of 1 with 2 bought gives 0, not -1.
    return std::max(0, row->buyLimit() - BoughtToday());
}

bool UIPopPurchaseRushCardView::IsBuyLimited() {
    UserData::Shop* shop = ShopRecord();
    return shop == nullptr || shop->IsBuyLimited(shopKey);
}

void UIPopPurchaseRushCardView::OnRefresh() {
    const Tessary::Table::TableShopData* row = Tables::Shop::Get(shopKey);
    // Empty for either of two reasons, the row's limit or the end of the priced cards. With a
    // limit of 3 and 2 bought, the count still reads 1 / 3, yet there is no price and the button
    // is grey.
    const std::optional<int> price = IsBuyLimited() ? std::nullopt : GetPrice();
    if (UI::UIText* cost = txtCost.get()) {
        // Past the priced cards there is no price to show; the last one stays on the grey button.
        const std::optional<int> shown = price ? price : Tables::Define::GetRushCardPrice(1);
        cost->SetText(shown ? std::to_string(*shown) : std::string("-"));
    }
    if (UI::UIText* count = txtBuyableCount.get())
        count->SetText(Tessary::StringFormat::Format("{0} {1} / {2}", StringEx::ToLang("Lo_DailyBuyLimit"),
                                                     GetLeftCount(), row != nullptr ? row->buyLimit() : 0));
    if (UI::Toggler* gray = grayToggler.get()) {
        // True means the card can be bought, despite the toggler's name. The field is written
        // directly, so Apply has to follow.
        gray->_toggle = price.has_value();
        gray->Apply();
    }
}

void UIPopPurchaseRushCardView::OnBtnPurchase() {
    const Tessary::Table::TableShopData* row = Tables::Shop::Get(shopKey);
    UserData::Shop* shop = ShopRecord();
    if (row == nullptr || shop == nullptr || shop->IsBuyLimited(shopKey)) return;
    const std::optional<int> price = GetPrice();
    if (!price) return;
    // Gems equal to the price are enough.
    if (Gems() < *price) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_GemLack"));
        return;
    }
    // The answer may come after the popup has gone, so the callback holds a weak reference instead
    // of the view itself.
    const platform::WeakRef<UIPopPurchaseRushCardView> self(this);
    Logic_Purchase::OnAssetPurchase(shopKey, row->Contents(), row->currencyType(), *price, [self](eResult result) {
        if (result != eResult::Success) return;
        const Tessary::Table::TableShopData* bought = Tables::Shop::Get(shopKey);
        UserData::Shop* record = ShopRecord();
        if (bought == nullptr || record == nullptr) return;
        record->Buy(shopKey);
        RewardBox box;
        for (const RewardInfo& info : bought->rInfos) box.Add(info.key, RewardInfo::CalcProfitRatioAmount(info));
        box.ToUserData(bought->Contents());
        UIPopPurchaseRushCardView* view = self.get();
        if (view == nullptr) return;
        const UI::UIText* cost = view->txtCost.get();
        const platform::Transform* from = cost != nullptr ? cost->transform() : view->transform();
        // The flight is only for show: it carries the first reward with an amount of 1, whatever
        // the box granted. The test for an empty list guards front().
        if (IRewardFlyIn* flyIn = RewardNeighbours::flyIn(); flyIn != nullptr && !bought->rInfos.empty())
            flyIn->Play(from->position(), bought->rInfos.front().key, Tessary::BigNum(1));
        view->OnCloseSelf();
    });
}

void UIPopPurchaseRushCardView::Highlight(bool isOn) {
    Tessary::UIStateManager::Send("OnHighlightTopBar", HIGHLIGHT, isOn);
}
