#pragma once

#include <string>
#include <vector>

#include "tables/ShopCategory.h"
#include "kinds/ShopTabType.h"
#include "tables/generated/TablesShop.h"
#include "kinds/WorldType.h"

// Product lists of the shop, built on first request and kept for the run; the lists handed out are the cached ones.
// Products refused at load (TableShopData::IsValid) are in no list.
namespace Tables::Shop {

const std::vector<std::string>& GetProductsByWorld(WorldType worldType);
const std::vector<std::string>& GetProducts(ShopTabType tabType);
// Categories are compared for equality, not as masks.
const std::vector<std::string>& GetProducts(WorldType wType, ShopCategory category);
// The world's products with a category that take part in the notice dots.
const std::vector<::Tessary::Table::TableShopData*>& GetNotiProducts(WorldType worldType);
// A new list: the notice products of the world on that tab.
std::vector<::Tessary::Table::TableShopData*> GetNotiProductCategory(WorldType type, ShopTabType tabType);

std::string GetTutorialFreeKey(WorldType worldType);
// The ticket-priced gacha product of the slot (1 or 2); empty for any other slot.
std::string GetGachaTicketKey(WorldType worldType, int slotNo);
// Extra offline seconds granted by the world's offline product, whether bought or not.
int GetOfflineBonusTimeSec(WorldType wType);
int GetOfflineBonusTimeHour(WorldType wType);

}  // namespace Tables::Shop
