/*
 * Keeps the player's integer currencies as amounts under string keys, and lends out spare bags
 * from a shared pool. Additions and subtractions are worked out in 64 bits and pass through Store,
 * which clips them to the stored range. A new world or an ended event sets its own group of kinds
 * to 0, while OnOpenProcess moves amounts from older kinds and keys onto current ones. AssetEx
 * separately maps a kind to its reward key.
 */
#include "userdata/Asset.h"

#include <limits>
#include <stdexcept>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Window/ObjectPool.h"
#include "userdata/IRecordTables.h"
#include "userdata/RecordNeighbours.h"

namespace UserData {

// The one instantiation that the header's extern template declaration relies on; without it, the
// sources using Asset would not link.
template class Dicset<int32_t>;

namespace {

// Ten bags made up front, as the records expect.
Tessary::Window::ObjectPool<Asset>& TempPool() {
    static Tessary::Window::ObjectPool<Asset> pool(10, 0);
    return pool;
}

}  // namespace

// Takes the full 64-bit result so that it can see an overflow: 2147483000 plus 1000 arrives as
// 2147484000 and is stored as 2147483647.
int32_t Asset::Store(const std::string& key, int64_t value) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    if (value < lo || value > hi) {
        const int64_t clipped = value < lo ? lo : hi;
        LogEx::W(Log::UD, "{0} would reach {1}; it stops at {2}", key, value, clipped);
        value = clipped;
    }
    return Set(key, static_cast<int32_t>(value));
}

// The held amount is widened before the addition; a 32-bit sum could overflow before Store saw it,
// which is undefined for signed integers.
int32_t Asset::AddVal(const std::string& key, const int32_t& amount) { return Store(key, int64_t{Get(key)} + amount); }

// The lower limit is that of 32 bits and not 0, so taking 8 from 5 passes -3 on. Callers that must
// not go below 0 check HasEnough first.
int32_t Asset::SubVal(const std::string& key, const int32_t& amount) { return Store(key, int64_t{Get(key)} - amount); }

std::unique_ptr<Asset> Asset::GetTemp() {
    auto bag = TempPool().Get();
    // Emptied when lent, because ReleaseTemp puts a bag back with its amounts still in it.
    bag->ClearVals();
    return bag;
}

void Asset::ReleaseTemp(std::unique_ptr<Asset> bag) { TempPool().Put(std::move(bag)); }

const std::vector<AssetKind>& Asset::StoredKinds() {
    static const std::vector<AssetKind> kinds = [] {
        std::vector<AssetKind> out;
        for (AssetKind kind : Tessary::EnumTraits<AssetKind>::Values()) {
            if (kind != AssetKind::NONE && kind != AssetKind::MAX) out.push_back(kind);
        }
        return out;
    }();
    return kinds;
}

void Asset::SetStartData() {
    for (AssetKind kind : StoredKinds()) Set(kind, 0);
}

void Asset::OnNewWorld(const std::string& worldKey) {
    const auto type = RecordNeighbours::Tables().GetWorldType(worldKey);
    // An unknown world throws before any amount has changed.
    if (!type) throw std::out_of_range("worldType");
    switch (*type) {
        case WorldType::Main:
            Set(AssetKind::Scrap, 0);
            return;
        case WorldType::GoldMine:
            Set(AssetKind::GoldmineScrap, 0);
            return;
        case WorldType::Galaxy:
            Set(AssetKind::StarScrap, 0);
            return;
        case WorldType::DiamondMine:
            Set(AssetKind::DiamineScrap, 0);
            return;
    }
    // Each listed world type returns above, so only a value outside them gets here.
    throw std::out_of_range("worldType");
}

void Asset::ClearEventMode() {
    // The list is written by hand: a new event currency outlives its event unless it is added
    // here. Scrap, the main world's own, is left alone.
    for (AssetKind kind :
         {AssetKind::EventScrap, AssetKind::PachinkoBall, AssetKind::PickAxe, AssetKind::Drill, AssetKind::Cube,
          AssetKind::EventGachaTicket, AssetKind::EventPremiumGachaTicket, AssetKind::EventSpecialGachaTicket,
          AssetKind::GoldmineScrap, AssetKind::DiamineScrap, AssetKind::StarScrap}) {
        Set(kind, 0);
    }
}

void Asset::OnOpenProcess() {
    // The old single event scrap belongs to the gold mine; whatever the player holds there already is kept.
    if (eventScrap() >= 1) {
        // Added before the old amount is cleared, since eventScrap() reads the live value. With 30
        // event scrap and 20 gold mine scrap, the mine ends at 50 and the event scrap at 0, so a
        // second run adds nothing.
        AddVal(AssetKind::GoldmineScrap, eventScrap());
        Set(AssetKind::EventScrap, 0);
    }
    MigrationScrap("26", AssetKind::Scrap);
    MigrationScrap("27", AssetKind::GoldmineScrap);
    MigrationScrap("28", AssetKind::StarScrap);
    MigrationScrap("29", AssetKind::DiamineScrap);
}

void Asset::MigrationScrap(const std::string& legacyKey, AssetKind kind) {
    const int32_t* old = Find(legacyKey);
    if (!old) return;
    // Copied out first, because Remove ends the life of the entry the pointer refers to. With the
    // key gone, a later load finds nothing to add twice.
    const int32_t amount = *old;
    Remove(legacyKey);
    AddVal(kind, amount);
}

std::optional<std::string> AssetEx::ToReward(AssetKind kind) {
    switch (kind) {
        case AssetKind::Gem:
            return "Reward_Asset_Gem";
        case AssetKind::GoldHammer:
            return "Reward_Asset_GoldHammer";
        // Both kinds pay out under the same reward key.
        case AssetKind::GoldNut:
        case AssetKind::MissingGoldNut:
            return "Reward_Asset_GoldNut";
        case AssetKind::PickAxe:
            return "Reward_Asset_PickAxe";
        case AssetKind::PachinkoBall:
            return "Reward_Asset_PachinkoBall";
        case AssetKind::GachaTicket:
            return "Reward_Asset_GachaTicket";
        case AssetKind::PremiumGachaTicket:
            return "Reward_Asset_PremiumGachaTicket";
        case AssetKind::SpecialGachaTicket:
            return "Reward_Asset_SpecialGachaTicket";
        case AssetKind::EventGachaTicket:
            return "Reward_Asset_EventGachaTicket";
        case AssetKind::EventPremiumGachaTicket:
            return "Reward_Asset_EventPremiumGachaTicket";
        case AssetKind::EventSpecialGachaTicket:
            return "Reward_Asset_EventSpecialGachaTicket";
        case AssetKind::LabPoint:
            return "Reward_Asset_LabPoint";
        case AssetKind::RushCard:
            return "Reward_Asset_RushCard";
        case AssetKind::Drill:
            return "Reward_Asset_Drill";
        case AssetKind::Cube:
            return "Reward_Asset_Cube";
        // Kinds without a reward are listed instead of left to a default, so a compiler that
        // checks switches over enums can point out a new kind.
        case AssetKind::NONE:
        case AssetKind::Scrap:
        case AssetKind::EventScrap:
        case AssetKind::PetCoin:
        case AssetKind::GoldmineScrap:
        case AssetKind::DiamineScrap:
        case AssetKind::StarScrap:
        case AssetKind::MAX:
            LogEx::W(Log::to, "Wrong Kind Convert To Reward {0}", Tessary::EnumToString(kind));
            return std::nullopt;
    }
    throw std::out_of_range("kind");
}

}  // namespace UserData
