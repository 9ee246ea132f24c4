#pragma once

#include "tables/generated/BaseTableUnlockData.h"

class ISprite;

namespace Tessary::Table {

// A content that opens during play and the progress condition that opens it.
class TableUnlockData : public BaseTableUnlockData {
public:
    using BaseTableUnlockData::BaseTableUnlockData;

    // The icon of the new-content popup.
    const ISprite* GetIcon() const;
};

}  // namespace Tessary::Table
