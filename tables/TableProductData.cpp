#include "tables/TableProductData.h"

#include "Tessary/Text/StringEx.h"

namespace Tessary::Table {

std::string TableProductData::GetName() const { return StringEx::ToLang(nameKey()); }

}  // namespace Tessary::Table
