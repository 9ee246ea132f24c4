/*
 * Answers the notice questions in layers: small private checks read the player's records, the
 * tables and the neighbour interfaces, and the bottom-tab functions join them so that one true
 * check is enough. While no records are open, the checks that need them answer false instead of
 * failing. The main, event and town tabs can light up for the Main world only, whereas the shop
 * tab looks up products for whichever world it is given. Nothing is cached here, so every call
 * reflects the current state.
 */
#include "rules/Logic_Noti.h"

#include <cmath>
#include <stdexcept>

#include "Tessary/Util/EnumTraits.h"
#include "core/time/TimeMan.h"
#include "rules/INoticeReads.h"
#include "rules/ITutorialReads.h"
#include "rules/Logic_Research.h"
#include "rules/ProgressionNeighbours.h"
#include "rules/UnlockManager.h"
#include "tables/LevelPass.h"
#include "tables/ProfitLv.h"
#include "tables/Shop.h"
#include "tables/EventPass.h"
#include "tables/TableEventPassData.h"
#include "tables/TableLevelPassData.h"
#include "tables/TableShopData.h"
#include "tables/generated/TablesLevelPass.h"
#include "userdata/Asset.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/Pass.h"
#include "userdata/PlayInfo.h"
#include "userdata/RushInfo.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"
#include "userdata/World.h"

namespace {

UserData::UserDataCore* NotiCore() { return User::data(); }

// With no unlock manager registered everything counts as locked, so the features behind it stay
// without a dot.
bool IsUnlock(UnlockType type) {
    UnlockManager* unlocks = UnlockManager::In();
    return unlocks != nullptr && unlocks->IsUnlock(type);
}

// Some row of the pass type, reached by the level, not yet received.
bool HasPassRewardUpTo(const UserData::LevelPass& pass, PassType type, int level) {
    // An unbought pass has nothing to collect, whatever level the player has reached.
    if (!pass.hasPass) return false;
    // Any row will do, so the unsorted list: the sorted one asks the shop state for every row.
    for (const std::string& key : Tables::LevelPass::GetList(type)) {
        const auto* row = Tables::LevelPass::Get(key);
        // The requirement is inclusive: at level 10 a row requiring 10 counts and one requiring 11
        // does not. A key without a row is passed over.
        if (row && row->require() <= level && !pass.IsRewardRcved(key)) return true;
    }
    return false;
}

[[noreturn]] void OutOfRange(const char* name) { throw std::out_of_range(name); }

// Catches values outside the enumerators, such as a bad integer cast to WorldType. A world type
// added later must be listed here too, or the bottom tabs will throw for it.
bool IsWorldType(WorldType type) {
    switch (type) {
        case WorldType::Main:
        case WorldType::GoldMine:
        case WorldType::Galaxy:
        case WorldType::DiamondMine:
            return true;
    }
    return false;
}

}  // namespace

bool Logic_Noti::_IsReciveLvPassReward() {
    UserData::UserDataCore* core = NotiCore();
    return core && HasPassRewardUpTo(core->pass()->levelPass, PassType::Level, core->userInfo()->lv);
}

bool Logic_Noti::_IsReciveRushPassReward() {
    UserData::UserDataCore* core = NotiCore();
    // Progress on this pass is measured by the GoldRush record in rushInfo, not by the player's
    // level as in the level pass.
    return core && HasPassRewardUpTo(core->pass()->rushPass, PassType::GoldRush,
                                     core->rushInfo()->GetHightLv(RushType::GoldRush));
}

bool Logic_Noti::IsLvPassNoti(bool isNew) {
    UserData::UserDataCore* core = NotiCore();
    if (!core) return false;
    // With isNew false an unbought pass falls through to the reward check, which answers false for
    // it.
    if (isNew && !core->pass()->levelPass.hasPass) return true;
    return _IsReciveLvPassReward();
}

bool Logic_Noti::IsGoldRushPassNoti(bool isNew) {
    UserData::UserDataCore* core = NotiCore();
    if (!core) return false;
    if (isNew && !core->pass()->rushPass.hasPass) return true;
    return _IsReciveRushPassReward();
}

bool Logic_Noti::HasFullRushCard() {
    // The unlock is tested first, so a full set of cards gives no dot while the feature is locked.
    return IsUnlock(UnlockType::GoldRush) && ProgressionNeighbours::noticeReads().HasEnoughRushCard();
}

bool Logic_Noti::IsBottomMainTabNoti(WorldType worldType) {
    // Checked ahead of the Main comparison; otherwise an invalid value would quietly answer false
    // instead of throwing.
    if (!IsWorldType(worldType)) OutOfRange("worldType");
    if (worldType != WorldType::Main) return false;
    // Asks the reward checks directly rather than IsLvPassNoti or IsGoldRushPassNoti, so an
    // unbought pass does not light this tab.
    return _IsReciveLvPassReward() || _IsReciveRushPassReward() || HasFullRushCard();
}

bool Logic_Noti::_IsRcvableReward(WorldType wType) {
    const INoticeReads& reads = ProgressionNeighbours::noticeReads();
    for (const auto* row : Tables::EventPass::GetList(wType)) {
        if (!row) continue;
        // A reward on either track is enough, and the scan stops at the first row that has one.
        if (reads.IsEventPassRcvable(row->Key(), EventRewardType::Normal) ||
            reads.IsEventPassRcvable(row->Key(), EventRewardType::Premium)) {
            return true;
        }
    }
    return false;
}

bool Logic_Noti::_HasEventRewardRoutine() {
    UserData::UserDataCore* core = NotiCore();
    // Looks at the state of the event pass as a whole, independent of the rows checked by
    // _IsRcvableReward.
    return core && core->pass()->eventPass.GetState() == PassState::Rewardable;
}

bool Logic_Noti::IsBottomEventTabNoti(WorldType type) {
    if (!IsWorldType(type)) OutOfRange("type");
    if (type != WorldType::Main) return false;
    UserData::UserDataCore* core = NotiCore();
    if (!core) return false;
    // The pass rows are those of the running event; the main world has none of its own.
    const auto eventType = core->world()->GetCurEventWorldType();
    // The event type is optional. With no event running, the row check is skipped and the pass
    // state alone can still light the tab.
    return (eventType && _IsRcvableReward(*eventType)) || _HasEventRewardRoutine();
}

bool Logic_Noti::IsBottomShopTabNoti(WorldType type) {
    if (!IsWorldType(type)) OutOfRange("type");
    return IsbuyableNotiProduct(type);
}

bool Logic_Noti::IsBottomTownTabNoti(WorldType type) {
    if (!IsWorldType(type)) OutOfRange("type");
    if (type != WorldType::Main) return false;
    // The library check needs its unlock tested here, because _IsReceivableNewProductGem looks at
    // counts only; IsLaboratoryNoti tests its own unlock.
    return _IsUserProfitLvUpNoti() || _IsUserProfitGoldenNutAD() ||
           (IsUnlock(UnlockType::Library) && _IsReceivableNewProductGem()) || IsLaboratoryNoti() ||
           HasTutorialInTown();
}

bool Logic_Noti::IsbuyableNotiProduct(WorldType type) {
    for (const auto* product : Tables::Shop::GetNotiProducts(type)) {
        if (product && IsBuyable(*product)) return true;
    }
    return false;
}

bool Logic_Noti::IsShopTabNoti(WorldType type, ShopTabType tabType) {
    for (const auto* product : Tables::Shop::GetNotiProductCategory(type, tabType)) {
        if (product && IsBuyable(*product)) return true;
    }
    return false;
}

bool Logic_Noti::IsBuyable(const Tessary::Table::TableShopData& product) {
    UserData::UserDataCore* core = NotiCore();
    if (!core) return false;
    switch (product.currencyType()) {
        case CurrencyType::Free:
        case CurrencyType::ADS:
            return core->shop()->IsBuyable(product.Key());
        case CurrencyType::GachaTicket:
        case CurrencyType::PremiumGachaTicket:
        case CurrencyType::SpecialGachaTicket:
        case CurrencyType::EventGachaTicket:
        case CurrencyType::EventPremiumGachaTicket:
        case CurrencyType::EventSpecialGachaTicket: {
            // Tickets are whole numbers, so a fractional table price is cut toward zero: 2.9 needs
            // 2 tickets. Holding exactly the price is enough.
            const auto price = static_cast<int32_t>(std::trunc(product.priceValue()));
            return core->asset()->Get(Tessary::EnumToString(product.currencyType())) >= price;
        }
        // A currency not listed above gives no dot, so a new ticket type has to be added to the
        // cases to be noticed.
        default:
            return false;
    }
}

bool Logic_Noti::_IsUserProfitLvUpNoti() {
    UserData::UserDataCore* core = NotiCore();
    return core && core->asset()->Get(AssetKind::GoldNut) >=
                       Tables::ProfitLv::GetNextLvRequireCount(core->userInfo()->profitLv);
}

bool Logic_Noti::_IsUserProfitGoldenNutAD() {
    UserData::UserDataCore* core = NotiCore();
    // Both are needed: at least one missing nut to recover, and the advert product that recovers
    // it being buyable now.
    return core && core->asset()->Get(AssetKind::MissingGoldNut) >= 1 &&
           core->shop()->IsBuyable("Shop_Main_ADS_MissingGoldNut_1");
}

bool Logic_Noti::IsGoldFactoryNoti() { return _IsUserProfitLvUpNoti() || _IsUserProfitGoldenNutAD(); }

bool Logic_Noti::_IsReceivableNewProductGem() {
    UserData::UserDataCore* core = NotiCore();
    if (!core) return false;
    const auto play = core->playInfo();
    // Compares sizes, not keys: 3 rewards taken for 5 new products leaves a dot, 5 for 5 does not.
    // This holds as long as each reward entry belongs to one of the new products.
    return play->newProductReward.Count() < play->newProducts.Count();
}

bool Logic_Noti::IsLibraryNoti() { return IsUnlock(UnlockType::Library) && _IsReceivableNewProductGem(); }

bool Logic_Noti::IsLaboratoryNoti() {
    UserData::UserDataCore* core = NotiCore();
    if (!core || !IsUnlock(UnlockType::Laboratory)) return false;
    const auto lab = core->labInfo();
    // Any one of three lights the dot: the experiment is full at the present time, a research is
    // complete, or there is something new to discover. The first depends on the clock, so the
    // answer can change without any record changing.
    return lab->experiment.IsMax(TimeMan::NowJs()) || lab->HasCompleteResearch() || Logic_Research::HasNewDiscoverRes();
}

bool Logic_Noti::HasTutorialInTown() {
    const ITutorialReads* tutorial = ProgressionNeighbours::tutorialReads();
    // The tutorial reader may be absent, which counts as no tutorial waiting.
    return tutorial && tutorial->HasTutorialInTown();
}
