#pragma once

#include "tablefixture/generated/BaseTableProbeData.h"

namespace Tessary::Table {

class TableOtherData;

// A fixture row that counts its initialisations and, while initialising, reads a row of another table.
class TableProbeData : public BaseTableProbeData {
public:
    void Initialize() override;

    static int initializeCount;
    // The weight of the Other row named by otherKey, found while initialising; -1 when there is none.
    int otherWeight = -1;
};

}  // namespace Tessary::Table
