#include "userdata/PlayInfo.h"

#include <algorithm>

#include "Tessary/Log/LogEx.h"
#include "userdata/IProgressRules.h"
#include "userdata/IProgressTables.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/RecordCast.h"
#include "userdata/RecordJson.h"

namespace UserData {
namespace {

constexpr const char* EVENT_TUTORIALS[] = {
    "Tutorial_EventOpen_1",       "Tutorial_EventInfo_1",       "Tutorial_PachinkoGame_1",
    "Tutorial_GalaxyIntro_1",     "Tutorial_GalaxyPachinko_1",  "Tutorial_DiamondMineIntro_1",
    "Tutorial_DiamondPachinko_1",
};
constexpr const char* EVENT_UNLOCKS[] = {"Unlock_Pachinko_Enter", "Unlock_GalaxyPachinko_Enter",
                                         "Unlock_DiamondPachinko_Enter"};

bool Contains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

void Erase(std::vector<std::string>& list, const std::string& key) { std::erase(list, key); }

}  // namespace

void PlayInfo::Init() {
    playedTutorials = {};
    midnightRec = MidnightRec();
    progress = ::Progress();
    unlocks = {};
    newProducts = StringSet();
    newProductReward = Stamp();
    endingReward = DicT<bool>();
    playTime = playDays = lastLogInTs = 0;
    lastQuest.clear();
    totalGem = totalGoldHammer = totalAD = 0;
    coupon = Stamp();
    rewardedTutorialPages = Stamp();
}

void PlayInfo::SetStartData() {
    playedTutorials.clear();
    midnightRec.Clear();
    progress.ClearAll();
    unlocks.clear();
    newProducts.Clear();
    newProductReward.Clear();
    coupon.Clear();
    rewardedTutorialPages.Clear();
    endingReward.Clear();
    InitLogDatas();
}

void PlayInfo::Copy(const IUserData* other) {
    const auto& from = RecordCast<PlayInfo>(other);
    playedTutorials = from.playedTutorials;
    midnightRec = from.midnightRec;
    progress = from.progress;
    unlocks = from.unlocks;
    newProducts = from.newProducts;
    newProductReward = from.newProductReward;
    endingReward = from.endingReward;
    playTime = from.playTime;
    playDays = from.playDays;
    lastLogInTs = from.lastLogInTs;
    lastQuest = from.lastQuest;
    totalGem = from.totalGem;
    totalGoldHammer = from.totalGoldHammer;
    totalAD = from.totalAD;
    coupon = from.coupon;
    rewardedTutorialPages = from.rewardedTutorialPages;
}

void PlayInfo::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const {
    RecordJson::Write(out, "playedTutorials", playedTutorials, t);
    RecordJson::Write(out, "midnightRec", midnightRec, t);
    RecordJson::Write(out, "progress", progress, t);
    RecordJson::Write(out, "unlocks", unlocks, t);
    RecordJson::Write(out, "newProducts", newProducts, t);
    RecordJson::Write(out, "newProductReward", newProductReward, t);
    RecordJson::Write(out, "endingReward", endingReward, t);
    RecordJson::Write(out, "playTime", playTime, t);
    RecordJson::Write(out, "playDays", playDays, t);
    RecordJson::Write(out, "lastLogInTs", lastLogInTs, t);
    RecordJson::Write(out, "lastQuest", lastQuest, t);
    RecordJson::Write(out, "totalGem", totalGem, t);
    RecordJson::Write(out, "totalGoldHammer", totalGoldHammer, t);
    RecordJson::Write(out, "totalAD", totalAD, t);
    RecordJson::Write(out, "coupon", coupon, t);
    RecordJson::Write(out, "rewardedTutorialPages", rewardedTutorialPages, t);
}

void PlayInfo::ReadJson(const nlohmann::ordered_json& in) {
    RecordJson::Read(in, "playedTutorials", playedTutorials);
    RecordJson::Read(in, "midnightRec", midnightRec);
    RecordJson::Read(in, "progress", progress);
    RecordJson::Read(in, "unlocks", unlocks);
    RecordJson::Read(in, "newProducts", newProducts);
    RecordJson::Read(in, "newProductReward", newProductReward);
    RecordJson::Read(in, "endingReward", endingReward);
    RecordJson::Read(in, "playTime", playTime);
    RecordJson::Read(in, "playDays", playDays);
    RecordJson::Read(in, "lastLogInTs", lastLogInTs);
    RecordJson::Read(in, "lastQuest", lastQuest);
    RecordJson::Read(in, "totalGem", totalGem);
    RecordJson::Read(in, "totalGoldHammer", totalGoldHammer);
    RecordJson::Read(in, "totalAD", totalAD);
    RecordJson::Read(in, "coupon", coupon);
    // Saves from before the stamp have none.
    rewardedTutorialPages.Clear();
    RecordJson::Read(in, "rewardedTutorialPages", rewardedTutorialPages);
}

void PlayInfo::SetTutorialPlayed(const std::string& tutoId) {
    if (!Contains(playedTutorials, tutoId)) playedTutorials.push_back(tutoId);
}

bool PlayInfo::IsPlayedTutorial(const std::string& tutoId) const { return Contains(playedTutorials, tutoId); }

bool PlayInfo::EverGetAsset(AssetKind kind) const {
    return progress.Get(::Progress::ConvKey(CondiCategory::Asset, CondiAction::Get, Tessary::EnumToString(kind))) >
           Tessary::BigNum();
}

bool PlayInfo::IsUnlocked(const std::string& unlockKey) const { return Contains(unlocks, unlockKey); }

void PlayInfo::RegistNewProduct(const std::string& productKey) {
    if (!newProducts.Add(productKey)) {
        LogEx::W(Log::to, "Already RegistNewProduct " + productKey + " ");
        return;
    }
    if (const auto type = ProgressNeighbours::Tables().GetProductType(productKey)) RegistNewProductFirst(*type);
}

void PlayInfo::RegistNewProductFirst(ProductType type) {
    const auto keys = ProgressNeighbours::Tables().GetProducts(type);
    for (size_t i = 1; i < keys.size(); ++i) {
        if (newProducts.Contains(keys[i])) {
            RegistNewProduct(keys.front());
            return;
        }
    }
}

void PlayInfo::ReceiveNewProductReward(const std::string& productKey) {
    if (!newProductReward.IsRegist(productKey)) {
        newProductReward.Regist(productKey);
    } else {
        LogEx::W(Log::to, "Already ReceivedGem " + productKey + " ");
    }
}

bool PlayInfo::HasRcvableNewProductReward() const {
    for (const auto& key : newProducts.Items()) {
        if (!IsReceivedNewProductReward(key)) return true;
    }
    return false;
}

bool PlayInfo::HasRcvableNewProductReward(ProductType type) const {
    for (const auto& key : ProgressNeighbours::Tables().GetProducts(type)) {
        if (IsRcvableNewProductReward(key)) return true;
    }
    return false;
}

void PlayInfo::AddTotalAsset(AssetKind kind, int64_t amount) {
    if (kind == AssetKind::Gem) totalGem += amount;
    if (kind == AssetKind::GoldHammer) totalGoldHammer += amount;
}

void PlayInfo::InitLogDatas() {
    playTime = playDays = lastLogInTs = 0;
    totalGem = totalGoldHammer = totalAD = 0;
    lastQuest.clear();
}

void PlayInfo::ClearEventMode() {
    IProgressRules* rules = ProgressNeighbours::rules();
    for (const char* key : EVENT_TUTORIALS) {
        Erase(playedTutorials, key);
        if (rules) rules->ForgetPlayedTutorial(key);
    }
    for (const char* key : EVENT_UNLOCKS) Erase(unlocks, key);
}

}  // namespace UserData
