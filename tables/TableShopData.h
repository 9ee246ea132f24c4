#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kinds/RewardInfo.h"
#include "tables/generated/BaseTableShopData.h"

class ISprite;

namespace Tessary::Table {

// A shop product: where it is listed, what pays for it and what one purchase grants. The rewards are built once,
// when the table loads. A row whose reward amounts do not match its reward keys, or a discount product whose linked
// product is itself a discount, is refused at load: it is reported, grants nothing and is in no product list.
class TableShopData : public BaseTableShopData {
public:
    void Initialize() override;

    // The price text by the category of the price currency: free, nothing for adverts, the store's price of a
    // cash product (else the number), "owned/price" for the ticket currencies, else the number.
    std::string GetPrice() const;
    // The crossed-out price text, the same way from priceBefore (one decimal) and the store's price before the
    // discount.
    std::string GetPriceBefore() const;
    // The first reward, or an empty one when the product grants nothing.
    RewardInfo GetFirstReward() const;
    // The icon named by productIcon; null when it names none.
    const ISprite* GetProductIcon() const;
    std::string GetValueStr() const;
    std::string GetLimitStr() const;
    // The figure of the manager the slot of a pachinko or special package shows.
    const ISprite* GetManagerSprite() const;
    // The reward of the offline product: the main world's or the event worlds' offline seconds. A product that has
    // none is reported and answers an empty reward.
    RewardInfo GetOfflineTimeRewardInfo() const;

    bool IsValid() const { return valid; }

    std::vector<RewardInfo> rInfos;
    RewardInfo gachaReward;

private:
    std::string PriceText(float value, const char* format, const std::function<std::string()>& storePrice) const;

    bool valid = true;
};

}  // namespace Tessary::Table
