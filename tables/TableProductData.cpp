/*
 * Looks up a product grade's icon and translated name afresh on each call, storing neither in the
 * row.
 */
#include "tables/TableProductData.h"

#include "Tessary/Text/StringEx.h"
#include "flow/ResourceManager.h"

namespace Tessary::Table {

const ISprite* TableProductData::GetIcon() const { return ResourceManager::In()->GetSprite(spriteName()); }

std::string TableProductData::GetName() const { return StringEx::ToLang(nameKey()); }

}  // namespace Tessary::Table
