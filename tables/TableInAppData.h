#pragma once

#include <optional>

#include "tables/StoreProductType.h"
#include "tables/generated/BaseTableInAppData.h"

namespace Tessary::Table {

// A store product: the shop product it delivers, its kind and its id in each store. The kind is read once, when
// the table loads; a row whose kind names none is reported and has no kind.
class TableInAppData : public BaseTableInAppData {
public:
    void Initialize() override;

    std::optional<StoreProductType> productKind;
};

}  // namespace Tessary::Table
