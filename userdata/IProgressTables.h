#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/ProductType.h"
#include "kinds/WorldType.h"

// What the laboratory, gold-rush, pass, shop, quest, play and perk records read of the data tables: tuning values,
// the event schedule, and a few columns of the world, quest, event-pass, reward, research, laboratory, shop and
// product rows. A key without a row answers none (the table has logged the miss).
class IProgressTables {
public:
    struct EventPassRow {
        std::string key;
        int level = 0;
        Tessary::BigNum reqMoney;
    };
    // How a shop product's buy count resets (the shop table's reset types, by value).
    enum class ShopReset : int32_t { None = 0, BuyTs = 1, Day = 2, Week = 3, Month = 4 };
    struct ShopRow {
        ShopReset resType = ShopReset::None;
        int32_t resetValue = 0;
        int32_t coolTime = 0;
        int32_t buyLimit = 0;
        // Paid with real money.
        bool cash = false;
        // A discount row, which names its full-price package as the sub-item.
        bool packageDiscount = false;
        std::string subItemKey;
        std::string unlockKey;
    };
    // How a quest's requirement is formed: as written, or as seconds of the world's profit per second.
    enum class QuestRequire : int32_t { Direct = 0, SecondMoney = 1, SecondGold = 2, SecondStar = 3, SecondDiamond = 4 };
    struct QuestRow {
        std::string worldKey;
        // The quest counts a current value (a level reached) rather than adding up gains.
        bool currentCheck = false;
        QuestRequire requireType = QuestRequire::Direct;
        Tessary::BigNum require;
    };

    virtual ~IProgressTables() = default;

    // A tuning value of the Define table; 0 for a missing one.
    virtual float GetDefine(const std::string& key) const = 0;

    // The event schedule: the cycle's base time, the event number holding a moment, the opening of that slot, and
    // the terms (seconds) of an event number's open and close phases (0 without a row).
    virtual int64_t GetEventCycleBaseTs() const = 0;
    virtual int GetEventNo(int64_t nowTs, int64_t baseTs) const = 0;
    virtual int64_t GetLastOpenTs(int64_t nowTs, int64_t baseTs) const = 0;
    virtual int32_t GetOpenTerm(int eventNo) const = 0;
    virtual int32_t GetCloseTerm(int eventNo) const = 0;

    virtual std::optional<WorldType> GetWorldType(const std::string& worldKey) const = 0;
    virtual std::string GetEventWorldKey(int no) const = 0;
    virtual int GetQuestSlot(const std::string& worldKey) const = 0;
    // The quest at that position of the world's list; none (with the table's warning) past either end.
    virtual std::optional<std::string> GetQuest(const std::string& worldKey, int questIndex) const = 0;
    virtual std::optional<QuestRow> GetQuestRow(const std::string& questKey) const = 0;

    // The event-pass rows of an event world, in table order.
    virtual std::vector<EventPassRow> GetEventPassList(WorldType wType) const = 0;

    // The reward row's target key; the reward key of a pet's row.
    // By reference: the world's stat recompute reads it every time, and must not allocate.
    virtual const std::string& GetRewardTargetKey(const std::string& rewardKey) const = 0;
    virtual std::string GetPetRewardKey(const std::string& petKey) const = 0;

    virtual int GetResearchMaxLv(const std::string& researchKey) const = 0;
    // The laboratory sold in a package; empty when there is none.
    virtual std::string GetPackageLabKey() const = 0;
    // The unlock key that opens the laboratory.
    virtual std::string GetLaboratoryUnlockKey() const = 0;

    virtual std::optional<ShopRow> GetShopRow(const std::string& productKey) const = 0;
    virtual std::vector<std::string> GetProductsByWorld(WorldType wType) const = 0;
    // The main world's package-discount products, in table order.
    virtual std::vector<std::string> GetDiscountPackages() const = 0;
    virtual int GetOfflineBonusTimeSec(WorldType wType) const = 0;

    virtual std::optional<ProductType> GetProductType(const std::string& productKey) const = 0;
    // The products of a type, in table order.
    virtual std::vector<std::string> GetProducts(ProductType type) const = 0;
};
