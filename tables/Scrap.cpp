/*
 * Resolves a scrap key to the sprite its row names; null without a row.
 */
#include "tables/Scrap.h"

#include "flow/ResourceManager.h"

namespace Tables::Scrap {

const ISprite* GetSprite(const std::string& key) {
    const auto* row = Get(key);
    return row != nullptr ? ResourceManager::In()->GetSprite(row->spriteName()) : nullptr;
}

}  // namespace Tables::Scrap
