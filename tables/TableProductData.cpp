#include "tables/TableProductData.h"

#include "Tessary/Text/StringEx.h"

std::string TableProductData::GetName() const { return StringEx::ToLang(nameKey()); }
