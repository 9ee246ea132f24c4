/*
 * Fills a unit's model with its keys, a new identifier and its world's kind. Construction and
 * Renew both draw through WriteGuid and look the kind up from the world key.
 */
#include "world/UnitModel.h"

#include "core/Rands.h"
#include "tables/World.h"

UnitModel::UnitModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey)
    : key_(std::move(key)),
      worldKey_(std::move(worldKey)),
      Guid_(NewGuid()),
      unit_(std::move(unit)),
      worldType_(Tables::World::GetWorldType(worldKey_)) {}

void UnitModel::Renew(const std::string& newKey, const std::string& newWorldKey) {
    key_ = newKey;
    worldKey_ = newWorldKey;
    WriteGuid(Guid_);
    worldType_ = Tables::World::GetWorldType(worldKey_);
}

std::string UnitModel::NewGuid() {
    std::string out;
    WriteGuid(out);
    return out;
}

// A random (version 4) identifier; every digit comes from Rands, so a seeded world replays its identifiers.
void UnitModel::WriteGuid(std::string& out) {
    static constexpr char HEX[] = "0123456789abcdef";
    out.clear();
    out.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) out.push_back('-');
        // Drawn for all 32 digits, even the one replaced by 4, so each identifier takes the same
        // count of numbers from the generator.
        int digit = Rands::RangeEx(0, 16);
        if (i == 12) digit = 4;
        // Keeps the low two bits: a draw of 7 gives 8 + 3 = 11, written as b.
        if (i == 16) digit = 8 + (digit & 3);
        out.push_back(HEX[digit]);
    }
}
