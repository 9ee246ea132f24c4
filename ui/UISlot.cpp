/*
 * Hands a finished row back to the row pool for reuse.
 */
#include "ui/UISlot.h"

namespace UI {

void UISlot::OnExit() { PoolManager::Despawn(PoolName::UISlot, this); }

}  // namespace UI
