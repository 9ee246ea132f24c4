#pragma once

#include <string>

#include "tables/generated/BaseTableProductData.h"

namespace Tessary::Table {

// One grade of a product line.
class TableProductData : public BaseTableProductData {
public:
    using BaseTableProductData::BaseTableProductData;

    std::string GetName() const;
};

}  // namespace Tessary::Table
