/*
 * Turns a loaded shop row into ready-made reward infos and formats its prices, labels and icons on
 * request. Initialize has to run first, since it fills rInfos and gachaReward and decides valid;
 * the getters only read what it left. Both price getters go through PriceText, which chooses the
 * text by the category of the price currency. A refused row keeps its columns, so its price can
 * still be asked for, but its reward list stays empty.
 */
#include "tables/TableShopData.h"

#include <functional>
#include <stdexcept>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "Tessary/Util/EnumTraits.h"
#include "flow/ResourceManager.h"
#include "tables/RewardType.h"
#include "tables/ShopTableState.h"
#include "tables/TableCurrencyData.h"
#include "tables/TableRewardData.h"
#include "tables/Currency.h"
#include "tables/Managers.h"
#include "tables/generated/TableAccess.h"
#include "tables/generated/TableShop.h"
#include "tables/generated/TablesReward.h"

namespace Tessary::Table {

namespace {

// Tests a range of enum values, so a currency numbered between GachaTicket and
// EventSpecialGachaTicket counts as a ticket and gets the owned/price text.
bool IsTicket(CurrencyType type) {
    const auto v = static_cast<int32_t>(type);
    return v >= static_cast<int32_t>(CurrencyType::GachaTicket) &&
           v <= static_cast<int32_t>(CurrencyType::EventSpecialGachaTicket);
}

// The category of the price currency; null (reported by the currency table) when the currency has no row.
const TableCurrencyData* PriceCurrency(CurrencyType type) { return Tables::Currency::Get(type); }

}  // namespace

void TableShopData::Initialize() {
    BaseTableShopData::Initialize();
    // Keys and amounts are paired by index below, so each key needs an amount: 3 keys with 2
    // amounts would read past the end. Surplus amounts are not read.
    if (rewardValues().size() < rewardKeys().size()) {
        LogEx::E(Log::Table, "Shop row {0} has {1} reward keys but {2} amounts; it is left out", Key(),
                 static_cast<int>(rewardKeys().size()), static_cast<int>(rewardValues().size()));
        valid = false;
        return;
    }
    if (category() == ShopCategory::PackageDiscount && !subItemKey().empty()) {
        // Buying a discount also records its full-price package; a discount standing for a discount would chain.
        const TableShopData* sub = TableAccess::GetTableShopData(subItemKey());
        // Only a linked row that exists and is itself a discount refuses this one; a null lookup
        // does not.
        if (sub != nullptr && sub->category() == ShopCategory::PackageDiscount) {
            LogEx::E(Log::Table, "Shop row {0} is a discount standing for the discount {1}; it is left out", Key(),
                     subItemKey());
            valid = false;
            return;
        }
    }
    for (std::size_t i = 0; i < rewardKeys().size(); ++i)
        rInfos.push_back(RewardInfo::New(rewardKeys()[i], BigNum(static_cast<double>(rewardValues()[i]))));
    // Guards the [0] reads below; a row without reward keys stays valid and simply grants nothing.
    if (rewardKeys().empty()) return;
    const TableRewardData* first = Tables::Reward::Get(rewardKeys()[0]);
    // Only the first key is examined. A gacha reward is held twice, in rInfos and here; for other
    // products gachaReward stays default-built.
    if (first != nullptr && first->rewardType() == RewardType::Gacha)
        gachaReward = RewardInfo::New(rewardKeys()[0], BigNum(static_cast<double>(rewardValues()[0])));
}

// The store lookup is passed as a lambda so that it runs only when PriceText finds a cash
// currency.
std::string TableShopData::GetPrice() const {
    return PriceText(priceValue(), "{0:0.##}", [this] { return ShopTableState::GetLocalizedPrice(inappKey()); });
}

// The discount goes along to the store lookup, which is how the cash text differs from that of
// GetPrice.
std::string TableShopData::GetPriceBefore() const {
    return PriceText(priceBefore(), "{0:0.#}",
                     [this] { return ShopTableState::GetLocalizedPrice(inappKey(), discount()); });
}

// A price as its currency shows it: free, nothing for an advert, the store's own text for cash (the number
// when the store has none), held/needed for tickets, else the number.
std::string TableShopData::PriceText(float value, const char* format,
                                     const std::function<std::string()>& storePrice) const {
    const TableCurrencyData* currency = PriceCurrency(currencyType());
    if (currency == nullptr) return {};
    const auto number = [value, format] { return StringFormat::Format(format, value); };
    switch (currency->category()) {
        case CurrencyCategory::Free:
            return StringEx::ToLang("Lo_Free");
        case CurrencyCategory::Ads:
            return {};
        case CurrencyCategory::Cash: {
            std::string price = storePrice();
            // An empty store text means no price is available, so the table's own number is shown
            // instead.
            return price.empty() ? number() : price;
        }
        case CurrencyCategory::Bigset:
            return number();
        case CurrencyCategory::Asset:
            // The owned count is looked up under the enumerator's name, so that name has to match
            // the asset key. With 3 held and a price of 10 the text is "3/10"; the price here does
            // not use the format argument.
            if (IsTicket(currencyType())) {
                const int64_t owned =
                    ShopTableState::GetAssetCount(std::string(EnumTraits<CurrencyType>::Name(currencyType())));
                return StringFormat::Format("{0}/{1}", owned, value);
            }
            return number();
    }
    // Every case above returns, so only a category without a case gets here.
    throw std::out_of_range("currency category");
}

RewardInfo TableShopData::GetFirstReward() const { return rInfos.empty() ? RewardInfo{} : rInfos.front(); }

const ISprite* TableShopData::GetProductIcon() const {
    if (productIcon().empty()) return nullptr;
    return ResourceManager::In()->GetSprite(productIcon());
}

// The localized text is the template and value() fills its placeholder, so each language decides
// where the number stands.
std::string TableShopData::GetValueStr() const {
    return StringFormat::Format(StringEx::ToLang("Lo_UI_Multiple_Value"), value());
}

std::string TableShopData::GetLimitStr() const {
    return StringFormat::Format(StringEx::ToLang("Lo_Shop_Common_BuyLimit"), buyLimit());
}

const ISprite* TableShopData::GetManagerSprite() const { return Tables::Managers::GetManagerSprite(managerKey()); }

RewardInfo TableShopData::GetOfflineTimeRewardInfo() const {
    // The world type picks the key to search for: Main has its own, the three event worlds share
    // one. The comparison is exact, so the spelling of these literals must stay equal to the keys
    // in the rows.
    const char* rewardKey = nullptr;
    switch (worldType()) {
        case WorldType::Main:
            rewardKey = "Reward_ETC_MainOfflieTimeSecond";
            break;
        case WorldType::GoldMine:
        case WorldType::Galaxy:
        case WorldType::DiamondMine:
            rewardKey = "Reward_ETC_EventOfflieTimeSecond";
            break;
        default:
            throw std::out_of_range("worldType");
    }
    // The first matching reward wins. A row refused at load has no infos, so it falls through to
    // the error and the empty reward.
    for (const RewardInfo& info : rInfos) {
        if (info.key == rewardKey) return info;
    }
    LogEx::E(Log::to, "오프라인 보상을 가지지 않은 상품한테 오프라인 보상상품 정보를 원하고있음!");
    return RewardInfo{};
}

}  // namespace Tessary::Table
