/*
 * Looks up the product kind by its name at load; a failed lookup is logged with the row's key and
 * text, and the load goes on.
 */
#include "tables/TableInAppData.h"

#include "Tessary/Log/LogEx.h"

namespace Tessary::Table {

void TableInAppData::Initialize() {
    BaseTableInAppData::Initialize();
    productKind = EnumTraits<StoreProductType>::FromName(productType());
    if (!productKind) LogEx::E(Log::Table, "In-app row {0} has the unknown product kind \"{1}\"", Key(), productType());
}

}  // namespace Tessary::Table
