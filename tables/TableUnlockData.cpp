/*
 * Fetches the unlock's icon from the ResourceManager by the row's iconName.
 */
#include "tables/TableUnlockData.h"

#include "flow/ResourceManager.h"

namespace Tessary::Table {

const ISprite* TableUnlockData::GetIcon() const { return ResourceManager::In()->GetSprite(iconName()); }

}  // namespace Tessary::Table
