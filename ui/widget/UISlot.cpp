/*
 * Returns the row to the same pool Generate takes from.
 */
#include "ui/widget/UISlot.h"

namespace UI {

void UISlot::OnExit() {
    if (PoolManager::IsValid()) PoolManager::Despawn(PoolName::UISlot, this);
}

}  // namespace UI
