/*
 * Picks the sprite-name column for a world type and fetches that sprite from the ResourceManager.
 */
#include "tables/TableStatData.h"

#include <stdexcept>

#include "flow/ResourceManager.h"

namespace Tessary::Table {

const ISprite* TableStatData::GetIcon(WorldType type) const {
    const std::string* name = nullptr;
    switch (type) {
        case WorldType::Main:
            name = &mainSpriteName();
            break;
        case WorldType::GoldMine:
            name = &spriteGoldMine();
            break;
        case WorldType::Galaxy:
            name = &spriteGalaxy();
            break;
        case WorldType::DiamondMine:
            name = &spriteDiamondMine();
            break;
    }
    // The pointer is null only when no case matched, so an unknown type is told apart from a
    // column that is merely empty.
    if (name == nullptr) throw std::out_of_range("type: " + std::to_string(static_cast<int>(type)));
    return ResourceManager::In()->GetSprite(*name);
}

}  // namespace Tessary::Table
