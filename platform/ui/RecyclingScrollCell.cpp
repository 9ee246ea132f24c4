/*
 * Ends the use of a cell by handing it back to its provider, or hides it when there is none.
 */
#include "platform/ui/RecyclingScrollCell.h"

#include "platform/engine/GameObject.h"

namespace platform {

void RecyclingScrollCell::OnExitCellView() {
    active = false;
    if (const std::shared_ptr<IRecyclingCellProvider> provider = provider_.lock()) {
        // Cleared before Give, so a second exit does not give the cell twice.
        provider_.reset();
        provider->Give(*this);
        return;
    }
    gameObject()->SetActive(false);
}

}  // namespace platform
