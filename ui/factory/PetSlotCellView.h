#pragma once

#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "platform/ui/RecyclingScrollCell.h"

namespace UI {

class UISlotPetCard;

// One row of the pet grid: its cards take the keys from a start position on; cards past the end hide.
class PetSlotCellView : public platform::RecyclingScrollCell {
public:
    void SetData(const std::vector<std::string>& keys, int start);
    void OnRefreshCellView() override;

    std::vector<platform::WeakRef<UISlotPetCard>> rowCellViews;
};

}  // namespace UI
