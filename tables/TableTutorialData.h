#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "kinds/CondiInfo.h"
#include "tables/generated/BaseTableTutorialData.h"

namespace Tessary::Table {

// One tutorial page; the group's first page also carries the condition that starts the tutorial.
class TableTutorialData : public BaseTableTutorialData {
public:
    using BaseTableTutorialData::BaseTableTutorialData;

    void Initialize() override;

    // Whether a raised condition, with the player's progress curValue, fulfils this page's start condition. The
    // raised condition's check type plays no part.
    bool IsConditionOk(const CondiInfo& info, const Tessary::BigNum& curValue) const;

    CondiInfo condiInfo;
};

}  // namespace Tessary::Table
