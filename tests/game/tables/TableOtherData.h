#pragma once

#include "tablefixture/generated/BaseTableOtherData.h"

namespace Tessary::Table {

// A fixture row that counts its initialisations.
class TableOtherData : public BaseTableOtherData {
public:
    void Initialize() override {
        BaseTableOtherData::Initialize();
        ++initializeCount;
    }

    static inline int initializeCount = 0;
};

}  // namespace Tessary::Table
