/*
 * Keeps three stored shop records: a product's purchases, the daily manager shop and the package
 * discount. Nothing here runs on a timer; a day that has passed or a discount that has ended is
 * noticed by the next call that asks. The daily shop deals its managers inside GetManagers, and
 * the counts are then kept per dealt manager. The discount moves between running and waiting by
 * two timestamps, startTs and baseTs, and even asking for its state can change them.
 */
#include "Tessary/Log/LogEx.h"
#include "core/time/TimeMan.h"
#include "userdata/BuyInfo.h"
#include "userdata/DailyManager.h"
#include "userdata/IProgressRules.h"
#include "userdata/IProgressTables.h"
#include "userdata/LeftTime.h"
#include "userdata/PackageDiscount.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/PlayInfo.h"
#include "userdata/RecordJson.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

// The pieces of the shop record: a product's purchases, the daily manager shop and the package discount.
namespace UserData {

void BuyInfo::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void BuyInfo::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

void DailyManager::Data::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const {
    RecordJson::WriteFields(*this, out, t);
}

void DailyManager::Data::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

// A ts of 0 means no deal was made yet. A new deal replaces datas, and with it the counts of the
// former one.
std::vector<std::string> DailyManager::GetManagers(WorldType wType) {
    if (ts == 0 || TimeMan::In()->IsMidnightOver(ts)) {
        // Stamped together with the deal, so later calls that day keep it. The re-deal of an empty
        // shop below leaves ts alone and so does not postpone the daily reset.
        ts = TimeMan::NowJs();
        Reset(wType);
    } else if (datas.empty()) {
        // A roll made before the player owned a manager of the world offers nothing: deal again as soon as
        // there is someone to offer, instead of leaving the shop empty until the next daily reset.
        Reset(wType);
    }
    return datas.Keys();
}

void DailyManager::Reset(WorldType wType) {
    datas.Clear();
    for (const auto& key : ProgressNeighbours::Rules().PickDailyManagers(wType)) {
        datas.TryAddValue(key, std::make_shared<Data>());
    }
}

std::shared_ptr<DailyManager::Data> DailyManager::GetData(const std::string& manKey) const {
    const auto* data = datas.Find(manKey);
    if (!data || !*data) {
        LogEx::E(Log::to, "일일상점에 없는 매니저 " + manKey);
        return nullptr;
    }
    return *data;
}

int32_t DailyManager::GetBc(const std::string& manKey) const {
    const auto data = GetData(manKey);
    // A manager outside today's deal is logged by GetData and counts as 0.
    return data ? data->bc : 0;
}

void DailyManager::AddBc(const std::string& manKey, int32_t amount) {
    if (const auto data = GetData(manKey)) data->AddBc(amount);
}

void DailyManager::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const {
    RecordJson::WriteFields(*this, out, t);
}

void DailyManager::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

int32_t PackageDiscount::Duration() {
    return static_cast<int32_t>(ProgressNeighbours::Tables().GetDefine("PACKAGE_DISCOUNT_DURATION"));
}

int32_t PackageDiscount::ConditionalTerm() {
    return static_cast<int32_t>(ProgressNeighbours::Tables().GetDefine("PACKAGE_DISCOUNT_CONDITIONALTERM"));
}

PackageDiscount::State PackageDiscount::GetState() {
    // Checked first because this call also closes a discount that has ended and moves baseTs to
    // now. With a term above zero, that same call then answers Waiting, not Openable.
    if (GetDiscountLeftSec() > 0) return State::Discounting;
    if (GetLeftSecBounded(TimeMan::NowJs(), baseTs, ConditionalTerm()) < 1) return State::Openable;
    return State::Waiting;
}

int32_t PackageDiscount::GetDiscountLeftSec() {
    if (startTs == 0) return 0;
    const int64_t now = TimeMan::NowJs();
    const int32_t left = GetLeftSecBounded(now, startTs, Duration());
    if (left > 0) return left;
    // The wait starts when the end is noticed, not when it happened: a discount first asked about
    // 500 seconds after its end starts the wait 500 seconds later too.
    baseTs = now;
    startTs = 0;
    return 0;
}

int32_t PackageDiscount::GetNextDiscountDelay() const {
    return GetLeftSecBounded(TimeMan::NowJs(), baseTs, ConditionalTerm());
}

bool PackageDiscount::IsDiscounting(const std::string& package) {
    return GetState() == State::Discounting && pack == package;
}

void PackageDiscount::OnOpenProcess(int64_t lastPaymentTs) {
    // Only an unset baseTs is filled in, so repeated openings do not restart the wait.
    if (baseTs != 0) return;
    if (lastPaymentTs != 0) {
        baseTs = lastPaymentTs;
        return;
    }
    int64_t playDays = 0;
    if (const UserDataCore* core = User::data()) playDays = core->playInfo()->playDays;
    // Without a payment the wait counts from playDays days back, in milliseconds: 3 days give now
    // minus 259,200,000. Without a player state the days stay 0 and the wait starts now.
    baseTs = TimeMan::NowJs() - playDays * 86'400'000;
}

void PackageDiscount::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const {
    RecordJson::WriteFields(*this, out, t);
}

void PackageDiscount::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

}  // namespace UserData
