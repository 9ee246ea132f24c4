/*
 * Keeps an income figure behind a dirty flag: reading it calls Refresh when the flag is set, and
 * Refresh clears the flag and asks the pachinko factory's model again.
 */
#include "world/PickAxeProfitPerSec.h"

#include "world/PachinkoFactory.h"
#include "world/PachinkoFactoryModel.h"
#include "world/UnitManager.h"

using Tessary::BigNum;

BigNum PickAxeProfitPerSec::value() {
    if (isDirty) Refresh();
    return _value;
}

void PickAxeProfitPerSec::Refresh() {
    isDirty = false;
    _value = GetPerPickAxeProduce();
}

BigNum PickAxeProfitPerSec::GetPerPickAxeProduce() const {
    const UnitManager* registry = UnitManager::In();
    const PachinkoFactory* pachinko = registry != nullptr ? registry->pachinkoFactory().get() : nullptr;
    // This 0 is kept like any other result, until the next SetDirty.
    if (pachinko == nullptr || pachinko->Model() == nullptr) return 0;
    // A main stat of 100 and a sub stat of 4 give 25.
    return pachinko->Model()->GetMainStat() / BigNum(pachinko->Model()->GetSubStat());
}

float PickAxeProfitPerSec::GetPachinkoFacAutoEfficiency() const {
    const UnitManager* registry = UnitManager::In();
    const PachinkoFactory* pachinko = registry != nullptr ? registry->pachinkoFactory().get() : nullptr;
    return pachinko != nullptr && pachinko->IsAuto() ? 1.0f : 0.0f;
}
