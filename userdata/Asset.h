#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kinds/AssetKind.h"
#include "userdata/Dicset.h"

namespace UserData {

// Compiled once, in Asset.cpp: the bag's record members (its JSON form among them) stay out of every source that
// makes an Asset.
extern template class Dicset<int32_t>;

// The player's integer currencies, one amount per kind name. Also a plain bag of amounts (rewards, display
// caches) that is never saved. Amounts stop at the limits of 32 bits instead of wrapping round.
class Asset : public Dicset<int32_t> {
    using Base = Dicset<int32_t>;

public:
    Asset() = default;
    Asset(const Asset& other) : Base(other) {}
    explicit Asset(const HashDictionary<std::string, int32_t>& other) : Base(other) {}
    template <typename... Args>
    explicit Asset(KeyValueArgs tag, Args&&... args) : Base(tag, std::forward<Args>(args)...) {}
    Asset& operator=(const Asset&) = default;

    using Base::Get;
    using Base::HasValue;
    using Base::IsEqual;
    using Base::Set;
    int32_t Get(AssetKind kind) const { return Get(Key(kind)); }
    int32_t Set(AssetKind kind, int32_t amount) { return Set(Key(kind), amount); }
    bool HasEnough(AssetKind kind, int32_t amount) const { return Get(kind) >= amount; }
    bool HasEnough(const std::string& key, int32_t amount) const { return Get(key) >= amount; }

    bool HasValue(const std::string& key) const override { return Get(key) > 0; }
    bool IsEqual(const std::string& key, const int32_t& amount) const override { return Get(key) == amount; }
    int32_t AddVal(const std::string& key, const int32_t& amount) override;
    int32_t SubVal(const std::string& key, const int32_t& amount) override;
    int32_t AddVal(AssetKind kind, int32_t amount) { return AddVal(Key(kind), amount); }
    int32_t SubVal(AssetKind kind, int32_t amount) { return SubVal(Key(kind), amount); }

    // A bag from the shared pool, emptied, and its way back.
    static std::unique_ptr<Asset> GetTemp();
    static void ReleaseTemp(std::unique_ptr<Asset> bag);

    // A new player holds every stored kind at 0, in kind order.
    void SetStartData() override;

    // A new world's scrap starts from nothing; an ended event takes its currencies away.
    void OnNewWorld(const std::string& worldKey);
    void ClearEventMode();
    // Folds the currencies of older saves onto today's kinds.
    void OnOpenProcess();
    // Moves the amount under a legacy key onto the kind, added to what the kind holds, and drops the key.
    void MigrationScrap(const std::string& legacyKey, AssetKind kind);

    static std::string Key(AssetKind kind) { return Base::ConvStr(kind); }
    // The kinds a save holds, in kind order.
    static const std::vector<AssetKind>& StoredKinds();

#define SCRAPLINE_ASSET_PROPERTY(name, kind)              \
    int32_t name() const { return Get(AssetKind::kind); } \
    void name(int32_t amount) { Set(AssetKind::kind, amount); }
    SCRAPLINE_ASSET_PROPERTY(scrap, Scrap)
    SCRAPLINE_ASSET_PROPERTY(gem, Gem)
    SCRAPLINE_ASSET_PROPERTY(goldHammer, GoldHammer)
    SCRAPLINE_ASSET_PROPERTY(goldNut, GoldNut)
    SCRAPLINE_ASSET_PROPERTY(missingGoldNut, MissingGoldNut)
    SCRAPLINE_ASSET_PROPERTY(eventScrap, EventScrap)
    SCRAPLINE_ASSET_PROPERTY(pickaxe, PickAxe)
    SCRAPLINE_ASSET_PROPERTY(pachinkoBall, PachinkoBall)
    SCRAPLINE_ASSET_PROPERTY(gachaTicket, GachaTicket)
    SCRAPLINE_ASSET_PROPERTY(premiumGachaTicket, PremiumGachaTicket)
    SCRAPLINE_ASSET_PROPERTY(specialGachaTicket, SpecialGachaTicket)
    SCRAPLINE_ASSET_PROPERTY(eventGachaTicket, EventGachaTicket)
    SCRAPLINE_ASSET_PROPERTY(eventPremiumGachaTicket, EventPremiumGachaTicket)
    SCRAPLINE_ASSET_PROPERTY(eventSpecialGachaTicket, EventSpecialGachaTicket)
    SCRAPLINE_ASSET_PROPERTY(labPoint, LabPoint)
    SCRAPLINE_ASSET_PROPERTY(rushCard, RushCard)
    SCRAPLINE_ASSET_PROPERTY(petCoin, PetCoin)
    SCRAPLINE_ASSET_PROPERTY(drill, Drill)
    SCRAPLINE_ASSET_PROPERTY(cube, Cube)
    SCRAPLINE_ASSET_PROPERTY(goldmineScrap, GoldmineScrap)
    SCRAPLINE_ASSET_PROPERTY(diamineScrap, DiamineScrap)
    SCRAPLINE_ASSET_PROPERTY(starScrap, StarScrap)
#undef SCRAPLINE_ASSET_PROPERTY

private:
    // Stores `value` clipped to 32 bits; a clipped value is logged.
    int32_t Store(const std::string& key, int64_t value);
};

// The reward key of an integer currency.
struct AssetEx {
    // None, with a warning, for a kind without one; a value that is no kind is an error.
    static std::optional<std::string> ToReward(AssetKind kind);
};

}  // namespace UserData
