/*
 * Tracks purchases per product and the package discount tied to them. rec holds a count, a last
 * purchase time and an opening time per product, while limits, cooldowns and resets come from the
 * shop rows of the tables. Lookups of a single product go through GetBuyInfo, which deletes an
 * entry whose reset is due, so asking about a product can change the record. Buy updates the entry
 * and the discount's times, and PickDiscountPackage applies the same cooldown and limit checks to
 * choose a package.
 */
#include "userdata/Shop.h"

#include <algorithm>

#include "Tessary/Log/LogEx.h"
#include "core/Rands.h"
#include "core/time/ConvertJsTime.h"
#include "core/time/StampMath.h"
#include "core/time/TimeBase.h"
#include "core/time/TimeMan.h"
#include "Tessary/State/UIStateManager.h"
#include "userdata/IProgressRules.h"
#include "userdata/IProgressTables.h"
#include "userdata/LeftTime.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/RecordCast.h"
#include "userdata/RecordJson.h"

namespace UserData {
namespace {

using Row = IProgressTables::ShopRow;
using Reset = IProgressTables::ShopReset;

constexpr const char* LEGACY_PRODUCTS[] = {
    "Shop_Main_Gacha_x5_1",         "Shop_Main_Gacha_x5_2",         "Shop_Main_Gacha_Ticket_X5_1",
    "Shop_Main_Gacha_Ticket_X5_2",  "Shop_Main_Gacha_X5_3",         "Shop_Main_Gacha_X5_4",
    "Shop_Main_Gacha_X5_5",         "Shop_Event_Gacha_X5_1",        "Shop_Event_Gacha_X5_2",
    "Shop_Event_Gacha_Ticket_X5_1", "Shop_Event_Gacha_Ticket_X5_2", "Shop_Event_Gacha_X5_3",
    "Shop_Event_Gacha_X5_4",        "Shop_Event_Gacha_X5_5",
};

std::optional<Row> ShopRowOf(const std::string& productKey) { return ProgressNeighbours::Tables().GetShopRow(productKey); }

// The first local midnight of the month after the one that holds ts.
int64_t NextMonthStart(int64_t ts) {
    const platform::DateTime t = ConvertJsTime::ToDateTime(ts);
    // December rolls over to month 1 of the next year; any other month stays in its year, as 4
    // becomes 5.
    const int year = t.Month() == 12 ? t.Year() + 1 : t.Year();
    const int month = t.Month() == 12 ? 1 : t.Month() + 1;
    return ConvertJsTime::Convert(platform::DateTime(year, month, 1, t.Kind()));
}

bool IsResetDue(const Row& row, const BuyInfo& info, int64_t now) {
    // The meaning of resetValue depends on the type: a length in seconds for BuyTs, a weekday for
    // Week, and unused here for the others.
    switch (row.resType) {
        case Reset::BuyTs:
            return TimeBase::GetLeftSec(now, info.ts, row.resetValue) < 0;
        case Reset::Day:
            return TimeMan::In()->IsMidnightOver(info.ts);
        case Reset::Week:
            return TimeBase::IsNextWeek(info.ts, now, static_cast<platform::DayOfWeek>(row.resetValue), 0);
        case Reset::Month:
            // A monthly product starts over at the first midnight of the next month.
            return now >= NextMonthStart(info.ts);
        case Reset::None:
            return false;
    }
    return false;
}

}  // namespace

void Shop::Init() { RecordFields::Reset(*this); }

void Shop::SetStartData() { RecordFields::Reset(*this); }

void Shop::Copy(const IUserData* other) { RecordFields::Copy(*this, RecordCast<Shop>(other)); }

void Shop::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void Shop::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

std::shared_ptr<BuyInfo> Shop::GetBuyInfo(const std::string& productKey) {
    const auto* found = rec.Find(productKey);
    if (!found || !*found) return nullptr;
    const std::shared_ptr<BuyInfo> info = *found;
    // A product without a row never resets and keeps its entry. Removal drops the opening time
    // along with the count.
    if (const auto row = ShopRowOf(productKey); row && IsResetDue(*row, *info, TimeMan::NowJs())) {
        rec.Remove(productKey);
        return nullptr;
    }
    return info;
}

void Shop::Buy(const std::string& productKey) {
    const int64_t now = TimeMan::NowJs();
    // GetBuyInfo drops an entry whose reset is due, so a purchase after the reset starts again at
    // count 1 with a new opening time.
    if (const auto info = GetBuyInfo(productKey)) {
        info->ts = now;
        info->bc += 1;
    } else {
        AddNew(productKey, 1, now, now);
    }
    const auto row = ShopRowOf(productKey);
    // The purchase is recorded even without a row; only the discount effects are skipped.
    if (!row) return;
    // Any real-money purchase restarts the waiting term of the package discount.
    if (row->cash) packDiscount.baseTs = now;
    if (row->packageDiscount) {
        // A start of 0 ends a running discount, as it does in OnCheatStopDiscount.
        packDiscount.startTs = 0;
        // The discounted purchase also counts for the full-price package; a row naming itself counts once.
        if (!row->subItemKey.empty() && row->subItemKey != productKey) Buy(row->subItemKey);
    }
}

void Shop::AddNew(const std::string& key, int32_t bc, int64_t ts, int64_t openTs) {
    rec.Add(key, std::make_shared<BuyInfo>(bc, ts, openTs));
}

// The count starts at 0, so IsBought stays false. A later Buy on this entry raises the count and
// leaves openTs alone.
void Shop::Open(const std::string& productKey) {
    if (rec.ContainsKey(productKey)) {
        LogEx::W(Log::to, "이미 오픈된 상품 " + productKey);
        return;
    }
    AddNew(productKey, 0, 0, TimeMan::NowJs());
}

bool Shop::IsBuyable(const std::string& productKey) {
    // The cooldown is positive only while the player must wait; 0 and -1 both let the purchase
    // through.
    return !(GetLeftCoolTime(productKey) > 0) && !IsBuyLimited(productKey);
}

int32_t Shop::GetLeftCoolTime(const std::string& productKey) {
    const auto row = ShopRowOf(productKey);
    if (!row || row->coolTime <= 0) return 0;
    const auto info = GetBuyInfo(productKey);
    if (!info) return 0;
    return GetLeftSecBounded(TimeMan::NowJs(), info->ts, row->coolTime);
}

bool Shop::IsBuyLimited(const std::string& productKey) {
    const auto row = ShopRowOf(productKey);
    // A limit below 1 means no limit. With a limit of 3, a count of 2 may still buy and a count of
    // 3 may not; a reset brings the count back to 0.
    if (!row || row->buyLimit < 1) return false;
    return GetBc(productKey) >= row->buyLimit;
}

int32_t Shop::GetBc(const std::string& productKey) {
    const auto info = GetBuyInfo(productKey);
    return info ? info->bc : 0;
}

bool Shop::IsBought(const std::string& productKey) {
    const auto info = GetBuyInfo(productKey);
    return info && info->bc > 0;
}

int32_t Shop::GetLeftTimeToReset(const std::string& productKey) {
    const auto info = GetBuyInfo(productKey);
    const auto row = ShopRowOf(productKey);
    // 0 means there is nothing to wait for: no entry, no row or, below, a product that never
    // resets.
    if (!info || !row) return 0;
    const int64_t now = TimeMan::NowJs();
    switch (row->resType) {
        case Reset::None:
            return 0;
        case Reset::BuyTs:
            return GetLeftSecBounded(now, info->ts, row->resetValue);
        case Reset::Day:
            // The day and week cases are worked out from the current time, whereas BuyTs and Month
            // count from the purchase.
            return TimeMan::In()->GetLeftTimeSec(TimeMan::Now());
        case Reset::Week:
            return GetLeftSec(now, TimeMan::In()->GetNextWeeklyResetTs(
                                       TimeMan::Now(), static_cast<platform::DayOfWeek>(row->resetValue)));
        case Reset::Month:
            return GetLeftSec(now, NextMonthStart(info->ts));
    }
    throw std::out_of_range("resType");
}

int64_t Shop::GetBoughtTs(const std::string& productKey) {
    const auto info = GetBuyInfo(productKey);
    return info ? info->ts : 0;
}

int64_t Shop::GetOpenTs(const std::string& productKey) {
    const auto info = GetBuyInfo(productKey);
    return info ? info->openTs : 0;
}

// Expiry runs from the opening, not from the purchase; without an entry the opening time is 0.
int32_t Shop::GetLeftExpireTime(const std::string& productKey, int32_t expTime) {
    return GetLeftExpireSec(TimeMan::NowJs(), GetOpenTs(productKey), expTime);
}

int32_t Shop::GetLeftExpireSec(int64_t nowTs, int64_t openTs, int32_t expireTime) {
    return GetLeftSecBounded(nowTs, openTs, expireTime);
}

int32_t Shop::GetLeftSec(int64_t nowTs, int64_t targetTime) {
    const int64_t diff = StampMath::Sub(targetTime, nowTs);
    // Division rounds toward zero: 2500 ms gives 2 and -999 ms gives 0, so -1 starts only at a
    // full second past the target. The min keeps the cast within range.
    if (diff <= -1000) return -1;
    return static_cast<int32_t>(std::min<int64_t>(diff / 1000, INT32_MAX));
}

int64_t Shop::GetLastPaymentTime() const {
    int64_t last = 0;
    // Walks rec directly, because GetBuyInfo may remove entries during the loop. An entry due for
    // a reset still counts until a lookup removes it.
    for (const auto& [key, info] : rec) {
        if (!info) continue;
        if (const auto row = ShopRowOf(key); row && row->cash) last = std::max(last, info->ts);
    }
    return last;
}

void Shop::DeleteLegacy() {
    for (const char* key : LEGACY_PRODUCTS) rec.RemoveSafe(key);
}

void Shop::OnOpenProcess() {
    // Legacy products go first so that their purchase times cannot count as the last payment.
    DeleteLegacy();
    packDiscount.OnOpenProcess(GetLastPaymentTime());
}

void Shop::ClearEventMode(WorldType wType) {
    for (const auto& key : ProgressNeighbours::Tables().GetProductsByWorld(wType)) rec.RemoveSafe(key);
    // One daily manager serves the three event worlds, so it is cleared whichever wType is given.
    eventDailyMan.Clear();
}

DailyManager& Shop::GetDailyManData(WorldType wType) {
    switch (wType) {
        case WorldType::Main:
            return mainDailyMan;
        case WorldType::GoldMine:
        case WorldType::Galaxy:
        case WorldType::DiamondMine:
            return eventDailyMan;
    }
    throw std::out_of_range("wType");
}

std::optional<std::string> Shop::PickDiscountPackage() {
    const IProgressTables& tables = ProgressNeighbours::Tables();
    const IProgressRules& rules = ProgressNeighbours::Rules();
    std::vector<std::string> candidates;
    for (const auto& discountKey : tables.GetDiscountPackages()) {
        const auto row = tables.GetShopRow(discountKey);
        if (!row) continue;
        // The discount row supplies the unlock condition, but the full-price package it names has
        // to be off cooldown and under its limit, and that package's key is what gets returned.
        const std::string& candidate = row->subItemKey;
        if (!row->unlockKey.empty() && !rules.IsUnlock(row->unlockKey)) continue;
        if (GetLeftCoolTime(candidate) > 0 || IsBuyLimited(candidate)) continue;
        candidates.push_back(candidate);
    }
    if (candidates.empty()) return std::nullopt;
    // The same package is not discounted twice in a row while another one can be.
    const auto& pack = packDiscount.pack;
    // With A and B available and A discounted last, B is chosen; with A alone, A comes again.
    // Every copy of the key is erased, so two rows naming the same package can leave the list
    // empty, hence the second check.
    if (pack && !pack->empty() && candidates.size() > 1) std::erase(candidates, *pack);
    if (candidates.empty()) return std::nullopt;
    return candidates[static_cast<size_t>(Rands::RangeEx(0, static_cast<int>(candidates.size())))];
}

std::string Shop::OnCheatStartDiscount() {
    // The pick has to come before pack is overwritten, since it avoids the package stored there.
    const auto package = PickDiscountPackage();
    if (!package) return "더이상 할인할 패키지가 없습니다.";
    const int64_t now = TimeMan::NowJs();
    packDiscount.pack = *package;
    packDiscount.startTs = now;
    // The base time is put one full term ahead: a term of 100 s gives now + 100000 ms. The term is
    // widened first so the multiplication is done in 64 bits.
    packDiscount.baseTs = now + int64_t{PackageDiscount::ConditionalTerm()} * 1000;
    Tessary::UIStateManager::Send("OpenUIPopPackage", *package);
    return "패키지 할인";
}

std::string Shop::OnCheatStopDiscount() {
    if (packDiscount.GetState() != PackageDiscount::State::Discounting) return "패키지 할인중이 아님.";
    // pack stays set, so the next pick still avoids this package when there is another.
    packDiscount.startTs = 0;
    return "패키지 할인 종료";
}

}  // namespace UserData
