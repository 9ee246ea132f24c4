#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "userdata/BuyInfo.h"
#include "userdata/DailyManager.h"
#include "userdata/DicT.h"
#include "userdata/PackageDiscount.h"
#include "userdata/RecordFields.h"
#include "userdata/UserData.h"
#include "kinds/WorldType.h"

namespace UserData {

// What the player bought in the shop and when, with the lazy resets of each product's count; the daily manager
// shops of the main and the event world; and the rotating package discount.
class Shop : public UserData {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("rec", &Shop::rec),
            Field("mainDailyMan", &Shop::mainDailyMan),
            Field("eventDailyMan", &Shop::eventDailyMan),
            Field("packDiscount", &Shop::packDiscount),
        };
    }

    DicT<std::shared_ptr<BuyInfo>> rec;
    DailyManager mainDailyMan;
    DailyManager eventDailyMan;
    PackageDiscount packDiscount;

    void Init() override;
    void SetStartData() override;
    void SetEmptyData() override { SetStartData(); }
    void Copy(const IUserData* other) override;
    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const override;
    void ReadJson(const nlohmann::ordered_json& in) override;

    // The record after its reset rule: a record whose reset is due is removed and none returned.
    std::shared_ptr<BuyInfo> GetBuyInfo(const std::string& productKey);
    void Buy(const std::string& productKey);
    void AddNew(const std::string& key, int32_t bc, int64_t ts, int64_t openTs);
    void Open(const std::string& productKey);
    bool IsBuyable(const std::string& productKey);
    int32_t GetLeftCoolTime(const std::string& productKey);
    bool IsBuyLimited(const std::string& productKey);
    int32_t GetBc(const std::string& productKey);
    bool IsBought(const std::string& productKey);
    int32_t GetLeftTimeToReset(const std::string& productKey);
    int64_t GetBoughtTs(const std::string& productKey);
    int64_t GetOpenTs(const std::string& productKey);
    int32_t GetLeftExpireTime(const std::string& productKey, int32_t expTime);
    static int32_t GetLeftExpireSec(int64_t nowTs, int64_t openTs, int32_t expireTime);
    static int32_t GetLeftSec(int64_t nowTs, int64_t targetTime);
    void RemoveRec(const std::string& productKey) { rec.RemoveSafe(productKey); }
    int64_t GetLastPaymentTime() const;
    void DeleteLegacy();
    void OnOpenProcess();
    void ClearEventMode(WorldType wType);

    DailyManager& GetDailyManData(WorldType wType);
    std::vector<std::string> GetDailyManagers(WorldType wType) { return GetDailyManData(wType).GetManagers(wType); }
    int32_t GetDailyBc(WorldType wType, const std::string& manKey) { return GetDailyManData(wType).GetBc(manKey); }
    void AddDailyBc(WorldType wType, const std::string& manKey, int32_t amount) {
        GetDailyManData(wType).AddBc(manKey, amount);
    }
    void ResetDailyManager(WorldType worldType) { GetDailyManData(worldType).Reset(worldType); }

    // The next package to discount: a full-price package that is open, off cool time and not sold out, not the
    // last one discounted while another qualifies. None when no package qualifies.
    std::optional<std::string> PickDiscountPackage();
    // The developer cheats of the discount; each answers the toast text the cheat tool shows.
    std::string OnCheatStartDiscount();
    std::string OnCheatStopDiscount();
};

}  // namespace UserData
