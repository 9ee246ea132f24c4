#pragma once

#include "kinds/ShopTabType.h"
#include "kinds/WorldType.h"

namespace Tessary::Table {
class TableShopData;
}

// Whether a place of the interface carries a red dot: something waits for the player there. Pure reads of the
// player's state and the tables. A world type outside the four is std::out_of_range where a tab asks by type.
struct Logic_Noti {
    static bool IsBottomMainTabNoti(WorldType worldType);
    static bool IsBottomEventTabNoti(WorldType type);
    static bool IsBottomShopTabNoti(WorldType type);
    static bool IsBottomTownTabNoti(WorldType type);
    static bool IsShopTabNoti(WorldType type, ShopTabType tabType);
    // Free and advert products when the shop allows buying them now; ticket-priced ones when the tickets are held.
    // Cash- and gem-priced products never carry a dot.
    static bool IsBuyable(const Tessary::Table::TableShopData& product);
    static bool IsbuyableNotiProduct(WorldType type);
    // An unbought pass advertises itself when asked with isNew; otherwise a reward waiting on the bought pass.
    static bool IsLvPassNoti(bool isNew);
    static bool IsGoldRushPassNoti(bool isNew);
    static bool HasFullRushCard();
    static bool IsGoldFactoryNoti();
    static bool IsLibraryNoti();
    static bool IsLaboratoryNoti();
    static bool HasTutorialInTown();

private:
    static bool _IsReciveLvPassReward();
    static bool _IsReciveRushPassReward();
    static bool _IsRcvableReward(WorldType wType);
    static bool _HasEventRewardRoutine();
    static bool _IsUserProfitLvUpNoti();
    static bool _IsUserProfitGoldenNutAD();
    static bool _IsReceivableNewProductGem();
};
