/*
 * Resolves a reward row's icon by passing its spriteName to the shared ResourceManager.
 */
#include "tables/TableRewardData.h"

#include "flow/ResourceManager.h"

namespace Tessary::Table {

const ISprite* TableRewardData::GetSprite() const { return ResourceManager::In()->GetSprite(spriteName()); }

}  // namespace Tessary::Table
