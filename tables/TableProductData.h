#pragma once

#include <string>

#include "tables/generated/BaseTableProductData.h"

class ISprite;

namespace Tessary::Table {

// One grade of a product line.
class TableProductData : public BaseTableProductData {
public:
    using BaseTableProductData::BaseTableProductData;

    const ISprite* GetIcon() const;
    std::string GetName() const;
};

}  // namespace Tessary::Table
