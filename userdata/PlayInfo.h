#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kinds/AssetKind.h"
#include "userdata/DicT.h"
#include "userdata/MidnightRec.h"
#include "userdata/Progress.h"
#include "userdata/RecordFields.h"
#include "userdata/Stamp.h"
#include "userdata/StringSet.h"
#include "userdata/UserData.h"
#include "kinds/ProductType.h"

namespace UserData {

// What the player has done, as opposed to what the player owns: tutorials played, unlocks reached, the condition
// counters, the daily counters, products discovered and their rewards, ending rewards, coupons and the totals the
// analytics read.
class PlayInfo : public UserData {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("playedTutorials", &PlayInfo::playedTutorials),
            Field("midnightRec", &PlayInfo::midnightRec),
            Field("progress", &PlayInfo::progress),
            Field("unlocks", &PlayInfo::unlocks),
            Field("newProducts", &PlayInfo::newProducts),
            Field("newProductReward", &PlayInfo::newProductReward),
            Field("endingReward", &PlayInfo::endingReward),
            Field("playTime", &PlayInfo::playTime),
            Field("playDays", &PlayInfo::playDays),
            Field("lastLogInTs", &PlayInfo::lastLogInTs),
            Field("lastQuest", &PlayInfo::lastQuest),
            Field("totalGem", &PlayInfo::totalGem),
            Field("totalGoldHammer", &PlayInfo::totalGoldHammer),
            Field("totalAD", &PlayInfo::totalAD),
            Field("coupon", &PlayInfo::coupon),
            Field("rewardedTutorialPages", &PlayInfo::rewardedTutorialPages),
        };
    }

    std::vector<std::string> playedTutorials;
    MidnightRec midnightRec;
    ::Progress progress;
    std::vector<std::string> unlocks;
    StringSet newProducts;
    Stamp newProductReward;
    DicT<bool> endingReward;
    int64_t playTime = 0;
    int64_t playDays = 0;
    int64_t lastLogInTs = 0;
    std::string lastQuest;
    int64_t totalGem = 0;
    int64_t totalGoldHammer = 0;
    int64_t totalAD = 0;
    Stamp coupon;
    // The tutorial reward pages already paid: a replayed tutorial shows them without paying again.
    Stamp rewardedTutorialPages;

    void Init() override;
    void SetStartData() override;
    void SetEmptyData() override { SetStartData(); }
    void Copy(const IUserData* other) override;
    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const override;
    void ReadJson(const nlohmann::ordered_json& in) override;

    void SetTutorialPlayed(const std::string& tutoId);
    bool IsPlayedTutorial(const std::string& tutoId) const;
    // The player has gained the asset at least once.
    bool EverGetAsset(AssetKind kind) const;
    bool IsReceivedEndingReward(const std::string& wKey) const { return endingReward.ContainsKey(wKey); }
    void ReceiveEndingReward(const std::string& wKey) { endingReward.Add(wKey, true); }
    bool IsUnlocked(const std::string& unlockKey) const;

    bool IsRegistNewProduct(const std::string& productKey) const { return newProducts.Contains(productKey); }
    // Finding a later product of a type also registers the type's first product.
    void RegistNewProduct(const std::string& productKey);
    void RegistNewProductFirst(ProductType type);
    bool IsReceivedNewProductReward(const std::string& productKey) const {
        return newProductReward.IsRegist(productKey);
    }
    void ReceiveNewProductReward(const std::string& productKey);
    bool IsRcvableNewProductReward(const std::string& product) const {
        return IsRegistNewProduct(product) && !IsReceivedNewProductReward(product);
    }
    bool HasRcvableNewProductReward() const;
    bool HasRcvableNewProductReward(ProductType type) const;

    // The totals of gems and gold hammers ever gained; other kinds are not counted.
    void AddTotalAsset(AssetKind kind, int64_t amount);
    void InitLogDatas();

    // The event's tutorials play again and its pachinko unlocks close; the counters keep the event's values.
    void ClearEventMode();
};

}  // namespace UserData
