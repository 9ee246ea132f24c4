/*
 * Builds the offer that lets a player cover a shortfall with gems. The shortfall is the price less
 * what the records hold, and its gem price follows the action: manager cards are divided by a
 * tuning number, money is measured against current income, and research points are multiplied by a
 * rate. The functions keep no state; they read the tables, the open player's records and the
 * income source anew on each call.
 */
#include "rules/Logic_EasyBuy.h"

#include <cmath>
#include <stdexcept>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "flow/IRewardIncome.h"
#include "rules/RewardInfo.h"
#include "rules/RewardNeighbours.h"
#include "tables/Currency.h"
#include "tables/Define.h"
#include "tables/TableCurrencyData.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using Tessary::BigNum;

namespace {

UserData::UserDataCore& EasyBuyCore() {
    UserData::UserDataCore* core = User::data();
    if (!core) throw std::logic_error("easy buy needs the player's records, and none are open");
    return *core;
}

[[noreturn]] void Refuse(EasyBuyAction buyAction) {
    throw std::out_of_range("buyAction: " + std::to_string(static_cast<int>(buyAction)));
}

// A tuning divisor of 0 would make every price the same nonsense: it counts as 1.
float Divisor(const std::string& key) {
    const float value = Tables::Define::GetNumber(key);
    if (value != 0.0f) return value;
    LogEx::E(Log::Table, "the tuning divisor " + key + " is 0; it counts as 1");
    return 1.0f;
}

// A currency without a table row yields an empty name, so the description is still built, with
// nothing in the name's place.
std::string CurrencyName(CurrencyType curType) {
    const Tessary::Table::TableCurrencyData* row = Tables::Currency::Get(curType);
    return row ? StringEx::ToLang(row->nameKey()) : std::string();
}

}  // namespace

std::string Logic_EasyBuy::GetTitleText(EasyBuyAction buyAction) {
    switch (buyAction) {
        case EasyBuyAction::ManagerLvUp:
        case EasyBuyAction::BuyFactory:
        case EasyBuyAction::BuyStaffSlot:
            return StringEx::ToLang("Lo_Toast_WealthLack");
        case EasyBuyAction::BuyResearchPoint:
            return StringEx::ToLang("Lo_Laboratory_LackResPoint");
    }
    // Reached when no case matched, such as a number cast to the enum; the switch has no default,
    // and Refuse never returns.
    Refuse(buyAction);
}

std::string Logic_EasyBuy::GetDescText(CurrencyType curType, EasyBuyAction buyAction) {
    switch (buyAction) {
        case EasyBuyAction::ManagerLvUp:
            return StringEx::ToLang("Lo_Ask_EasyBuy_lvup");
        case EasyBuyAction::BuyFactory:
        case EasyBuyAction::BuyStaffSlot:
            return Tessary::StringFormat::Format(StringEx::ToLang("Lo_Ask_EasyBuy"), CurrencyName(curType));
        case EasyBuyAction::BuyResearchPoint:
            return StringEx::ToLang("Lo_Laboratory_AskPurhaseResPoint");
    }
    Refuse(buyAction);
}

// Zero or negative when the player already holds enough; the subtraction is not clamped here.
BigNum Logic_EasyBuy::GetLackBigsetPrice(CurrencyType curType, const BigNum& price) {
    return price - EasyBuyCore().bigset()->Get(Tessary::EnumToString(curType));
}

int Logic_EasyBuy::GetLackAssetPrice(CurrencyType curType, int price) {
    return price - EasyBuyCore().asset()->Get(Tessary::EnumToString(curType));
}

std::string Logic_EasyBuy::GetLackPriceText(CurrencyType curType, const BigNum& lackPrice) {
    const Tessary::Table::TableCurrencyData* row = Tables::Currency::Get(curType);
    // Asset currencies are shown as plain whole numbers; others, and a currency without a row, use
    // BigNum's own text.
    if (row && row->category() == CurrencyCategory::Asset) return std::to_string(RewardInfo::ToCount(lackPrice));
    return lackPrice.ToString();
}

int Logic_EasyBuy::GetGemCostToCurType(EasyBuyAction buyAction, const BigNum& lackPrice, WorldType wType) {
    switch (buyAction) {
        case EasyBuyAction::ManagerLvUp:
            return GetGemPriceForManLvUp(wType, RewardInfo::ToCount(lackPrice));
        case EasyBuyAction::BuyFactory:
        case EasyBuyAction::BuyStaffSlot:
            return GetGemPriceForMoney(lackPrice);
        case EasyBuyAction::BuyResearchPoint: {
            // Widened to 64 bits before multiplying, so a large shortfall times the rate does not
            // overflow an int.
            const int64_t gems =
                static_cast<int64_t>(RewardInfo::ToCount(lackPrice)) * Tables::Define::GetWhole("LABPOINT_PER_GEM");
            if (gems < 2) return 1;
            // Goes back through BigNum so that ToCount, and not a bare cast, turns the 64-bit
            // product into an int.
            return RewardInfo::ToCount(BigNum(gems));
        }
    }
    Refuse(buyAction);
}

int Logic_EasyBuy::GetGemPriceForManLvUp(WorldType wType, int lackPrice) {
    const float divisor =
        Divisor(wType == WorldType::Main ? "EASYBUY_MAINMANUPASSETTYPE" : "EASYBUY_EVENTMANUPASSETTYPE");
    // With a divisor of 100, a shortfall of 250 gives 2 gems; a shortfall of 90 floors to 0 and is
    // raised to 1 below.
    const float gems = std::floor(static_cast<float>(lackPrice) / divisor);
    // An infinite or NaN quotient becomes zero here and so ends as the minimum of 1 gem.
    const int whole = RewardInfo::ToCount(std::isfinite(gems) ? BigNum(gems) : BigNum());
    return whole < 2 ? 1 : whole;
}

int Logic_EasyBuy::GetGemPriceForMoney(const BigNum& lackPrice) {
    const BigNum minGem(Tables::Define::GetWhole("EASYBUY_MINGEM"));
    const BigNum maxGem(Tables::Define::GetWhole("EASYBUY_MAXGEM"));
    IRewardIncome* income = RewardNeighbours::income();
    // No income source counts as no production, which leads to the maximum price just below and
    // keeps the division from meeting a zero.
    const BigNum perSec = income ? income->GetProfitPerSec() : BigNum();
    // Without production, a shortfall stands for endless seconds of it: the most the offer asks.
    if (perSec <= BigNum()) return RewardInfo::ToCount(maxGem);
    // A shortfall of 60000 at 100 per second is 600 seconds; with a division time of 60 and a
    // multiplier of 2 that makes 20 gems, then held within the two limits.
    const BigNum gems = lackPrice / perSec / BigNum(Divisor("EASYBUY_DIVISION_TIME")) *
                        BigNum(Tables::Define::GetNumber("EASYBUY_MULTIPLE_GEM"));
    return RewardInfo::ToCount(BigNum::Clamp(gems, minGem, maxGem));
}
