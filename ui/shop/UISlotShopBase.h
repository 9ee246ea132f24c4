#pragma once

#include <functional>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "ui/widget/UISlot.h"

namespace Tessary::Table {
class TableShopData;
}

namespace UI {

// One product of the shop: a Shop row shown by its kind, bought from a tap by the price currency's category.
// Free, advert and cash products are bought at once; the others are confirmed first.
class UISlotShopBase : public UISlot {
public:
    // How a slot's advert impression is sent: its host may hold some back (when it rebuilds its slots, say).
    // Without a host the slot sends it itself.
    using ImpressionHost = std::function<void(const std::string& impression)>;

    void OnExit() override;
    void OnRefresh() override {}
    // Stores the key and its row.
    virtual void OnEnter(const std::string& key);
    virtual void OnBtnClick();
    // The row's reward amount at that index; 0 past the end.
    virtual Tessary::BigNum GetRewardAmount(int rewardIndex);
    virtual void OnPurchase();
    virtual void OnPurchaseSuccess();

    void SetSubKey(const std::string& key) { subKey = key; }
    void SetImpressionHost(ImpressionHost host) { impressionHost = std::move(host); }

    std::string productKey;
    std::string subKey;
    const Tessary::Table::TableShopData* tblShop = nullptr;

protected:
    // The product a purchase started now buys (a package under discount buys its twin).
    virtual std::string ProductToBuy() const { return productKey; }
    // What a success does beyond the shop's messages, taken at the tap so that it does not depend on what the
    // pooled slot shows by the time the purchase ends.
    virtual std::function<void()> SuccessEffects() const { return nullptr; }
    // The purchase of what the slot shows now: the product, its success effects and the redraw are fixed here, and
    // the slot redraws only while it still shows that product.
    std::function<void()> PurchaseAction();
    // The impression of the row's advert placement, through the host when there is one.
    void SendAdImpression();

private:
    ImpressionHost impressionHost;
};

}  // namespace UI
