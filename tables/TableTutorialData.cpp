/*
 * Packs the start-condition columns into condiInfo at load and matches raised conditions against
 * it.
 */
#include "tables/TableTutorialData.h"

namespace Tessary::Table {

void TableTutorialData::Initialize() {
    BaseTableTutorialData::Initialize();
    condiInfo = CondiInfo{condiCategory(), condiTarget(), condiAction(), CondiCheckType::Add,
                          Tessary::BigNum::FromString(condiRequire())};
}

bool TableTutorialData::IsConditionOk(const CondiInfo& info, const Tessary::BigNum& curValue) const {
    if (info.category != condiInfo.category) return false;
    // An empty target in the row accepts whatever target was raised.
    if (!condiInfo.target.empty() && condiInfo.target != info.target) return false;
    if (info.action != condiInfo.action) return false;
    if (condiInfo.value == Tessary::BigNum()) return true;
    // Reaching the requirement is enough: with 10 required, 10 passes and 9 does not.
    return !(condiInfo.value > curValue);
}

}  // namespace Tessary::Table
