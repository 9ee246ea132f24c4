/*
 * Filters the shop table into product lists by world, tab, category and notice flag, and maps
 * worlds to fixed product keys. A list is built by one table scan on first request and kept in a
 * shared cache. The getters of cached lists return references into that cache, so a reference must
 * not be held across a singleton reset, which empties it. The offline bonus is read from the
 * rewards of the world's offline product.
 */
#include "tables/Shop.h"

#include <map>
#include <stdexcept>

#include "Tessary/Log/LogEx.h"
#include "tables/ResettableCache.h"
#include "tables/TableShopData.h"

namespace Tables::Shop {

using ::Tessary::Table::TableShopData;

namespace {

struct Caches {
    std::map<WorldType, std::vector<std::string>> wProducts;
    std::map<ShopTabType, std::vector<std::string>> tabProducts;
    std::map<WorldType, std::map<ShopCategory, std::vector<std::string>>> products;
    // Holds pointers to the table's own rows, not copies, so the lists are valid only while those
    // rows stay in place.
    std::map<WorldType, std::vector<TableShopData*>> notiProducts;
};

// Each cached list is reached through here, so the reset is enrolled before the list is stored.
Caches& Use() { return ResettableCache<Caches>(); }

// Collects the keys of the valid rows that satisfy the predicate, in table order. No match gives
// an empty list, which the callers cache like any other.
template <typename Match>
std::vector<std::string> Keys(Match match) {
    std::vector<std::string> keys;
    for (auto& [key, row] : datas()) {
        if (row.IsValid() && match(row)) keys.push_back(key);
    }
    return keys;
}

struct OfflineProduct {
    const char* productKey;
    const char* rewardKey;
};

// Pairs the product to look up with the reward entry to read from it. The event worlds share one
// reward key but each has its own product.
OfflineProduct OfflineProductOf(WorldType wType) {
    switch (wType) {
        case WorldType::Main:
            return {"Shop_Main_Package_OfflineExpandTime", "Reward_ETC_MainOfflieTimeSecond"};
        case WorldType::GoldMine:
            return {"Shop_Event_Pass_GoldMine_Premium", "Reward_ETC_EventOfflieTimeSecond"};
        case WorldType::Galaxy:
            return {"Shop_Event_Pass_Galaxy", "Reward_ETC_EventOfflieTimeSecond"};
        case WorldType::DiamondMine:
            return {"Shop_Event_Pass_Diamond", "Reward_ETC_EventOfflieTimeSecond"};
    }
    throw std::out_of_range("wType");
}

}  // namespace

const std::vector<std::string>& GetProductsByWorld(WorldType worldType) {
    auto& cache = Use().wProducts;
    auto it = cache.find(worldType);
    if (it == cache.end())
        it = cache.emplace(worldType, Keys([&](const TableShopData& r) { return r.worldType() == worldType; })).first;
    return it->second;
}

const std::vector<std::string>& GetProducts(ShopTabType tabType) {
    auto& cache = Use().tabProducts;
    auto it = cache.find(tabType);
    if (it == cache.end())
        it = cache.emplace(tabType, Keys([&](const TableShopData& r) { return r.tabType() == tabType; })).first;
    return it->second;
}

const std::vector<std::string>& GetProducts(WorldType wType, ShopCategory category) {
    // Creates the world's inner map on first use. Map nodes do not move, so lists handed out
    // earlier stay valid while others are added.
    auto& byCategory = Use().products[wType];
    auto it = byCategory.find(category);
    if (it == byCategory.end()) {
        it = byCategory
                 .emplace(category, Keys([&](const TableShopData& r) {
                              // Asking for 10 (Gem 2 with Money 8) would match only rows storing
                              // exactly 10, not the Gem or the Money rows.
                              return r.worldType() == wType && r.category() == category;
                          }))
                 .first;
    }
    return it->second;
}

const std::vector<TableShopData*>& GetNotiProducts(WorldType worldType) {
    auto& cache = Use().notiProducts;
    auto it = cache.find(worldType);
    if (it == cache.end()) {
        std::vector<TableShopData*> rows;
        for (auto& [key, row] : datas()) {
            if (row.IsValid() && row.worldType() == worldType && row.category() != ShopCategory::None && row.isNoti())
                rows.push_back(&row);
        }
        it = cache.emplace(worldType, std::move(rows)).first;
    }
    return it->second;
}

// Filters the cached world list afresh on each call; the vector belongs to the caller, the rows
// still to the table.
std::vector<TableShopData*> GetNotiProductCategory(WorldType type, ShopTabType tabType) {
    std::vector<TableShopData*> rows;
    for (TableShopData* row : GetNotiProducts(type)) {
        if (row->tabType() == tabType) rows.push_back(row);
    }
    return rows;
}

std::string GetTutorialFreeKey(WorldType worldType) {
    switch (worldType) {
        case WorldType::Main:
            return "Shop_Main_Gacha_Tutorial_Free";
        case WorldType::GoldMine:
        case WorldType::Galaxy:
        case WorldType::DiamondMine:
            return {};
    }
    throw std::out_of_range("worldType");
}

std::string GetGachaTicketKey(WorldType worldType, int slotNo) {
    const char* prefix = nullptr;
    switch (worldType) {
        case WorldType::Main:
            prefix = "Shop_Main_Gacha_Ticket_";
            break;
        case WorldType::GoldMine:
            prefix = "Shop_Event_Gacha_Ticket_";
            break;
        case WorldType::Galaxy:
            prefix = "Shop_Galaxy_Gacha_Ticket_";
            break;
        case WorldType::DiamondMine:
            prefix = "Shop_DiamondMine_Gacha_Ticket_";
            break;
        default:
            throw std::out_of_range("worldType");
    }
    // The world is checked before the slot, so an unknown world throws even with a bad slot.
    // Galaxy with slot 2 gives Shop_Galaxy_Gacha_Ticket_2.
    if (slotNo != 1 && slotNo != 2) return {};
    return prefix + std::to_string(slotNo);
}

int GetOfflineBonusTimeSec(WorldType wType) {
    const OfflineProduct offline = OfflineProductOf(wType);
    const TableShopData* product = Get(offline.productKey);
    if (product != nullptr) {
        for (const RewardInfo& info : product->rInfos) {
            // The first entry with the key decides, and the cast to int drops any fraction of the
            // amount.
            if (info.key == offline.rewardKey) return static_cast<int>(static_cast<double>(info.amount));
        }
    }
    // Reached both when the product has no row and when its rewards lack the expected key; either
    // way the bonus counts as 0.
    LogEx::W(Log::to, "오프라인 보상시간을 얻고자하는데 해당하는 상품과 리워드가 매칭이안됨.");
    return 0;
}

// Integer division drops a partial hour: 9000 seconds give 2 hours.
int GetOfflineBonusTimeHour(WorldType wType) { return GetOfflineBonusTimeSec(wType) / 3600; }

}  // namespace Tables::Shop
