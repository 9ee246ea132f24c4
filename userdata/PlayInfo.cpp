/*
 * Keeps the player's tutorials, unlocks, discovered products and their rewards, and the running
 * totals. A product passes through two sets: registering puts it in newProducts, receiving its
 * reward stamps it in newProductReward, and it is claimable while it is only in the first.
 * Registering also consults the product table, so that a type's first product comes along with a
 * later one. Clearing event mode undoes only the tutorials and unlocks named in the two lists
 * below.
 */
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

void PlayInfo::Init() { RecordFields::Reset(*this); }

void PlayInfo::SetStartData() { RecordFields::Reset(*this); }

void PlayInfo::Copy(const IUserData* other) { RecordFields::Copy(*this, RecordCast<PlayInfo>(other)); }

void PlayInfo::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void PlayInfo::ReadJson(const nlohmann::ordered_json& in) {
    // Saves from before the tutorial page stamp have none.
    rewardedTutorialPages.Clear();
    // Reading has to follow the clear above, which would otherwise wipe the pages just loaded.
    RecordJson::ReadFields(*this, in);
}

void PlayInfo::SetTutorialPlayed(const std::string& tutoId) {
    if (!Contains(playedTutorials, tutoId)) playedTutorials.push_back(tutoId);
}

bool PlayInfo::IsPlayedTutorial(const std::string& tutoId) const { return Contains(playedTutorials, tutoId); }

bool PlayInfo::EverGetAsset(AssetKind kind) const {
    // The answer comes from a condition counter, not from totalGem or totalGoldHammer, so
    // InitLogDatas leaves it alone.
    return progress.Get(::Progress::ConvKey(CondiCategory::Asset, CondiAction::Get, Tessary::EnumToString(kind))) >
           Tessary::BigNum();
}

bool PlayInfo::IsUnlocked(const std::string& unlockKey) const { return Contains(unlocks, unlockKey); }

void PlayInfo::RegistNewProduct(const std::string& productKey) {
    // A key already present ends the call here, which also stops the mutual recursion with
    // RegistNewProductFirst.
    if (!newProducts.Add(productKey)) {
        LogEx::W(Log::to, "Already RegistNewProduct " + productKey + " ");
        return;
    }
    if (const auto type = ProgressNeighbours::Tables().GetProductType(productKey)) RegistNewProductFirst(*type);
}

void PlayInfo::RegistNewProductFirst(ProductType type) {
    const auto keys = ProgressNeighbours::Tables().GetProducts(type);
    // Starts at 1 because the first product itself must not trigger this. With keys A, B, C and
    // only C found, i = 2 matches and A is registered; B stays undiscovered.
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
    // Goes by the table's products of the type, while the overload above goes by what was found.
    for (const auto& key : ProgressNeighbours::Tables().GetProducts(type)) {
        if (IsRcvableNewProductReward(key)) return true;
    }
    return false;
}

void PlayInfo::AddTotalAsset(AssetKind kind, int64_t amount) {
    if (kind == AssetKind::Gem) totalGem += amount;
    if (kind == AssetKind::GoldHammer) totalGoldHammer += amount;
}

// Covers just the analytics values; the condition counters and product stamps are untouched.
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
