#pragma once

#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "platform/ui/RecyclingScrollCell.h"

namespace UI {

class UISlotManagerCard;

// One row of the manager grid: its cards take the keys from a start position on; cards past the end hide.
class ManagerSlotCellView : public platform::RecyclingScrollCell {
public:
    void SetData(const std::vector<std::string>& keys, int start);
    void OnRefreshCellView() override;

    std::vector<platform::WeakRef<UISlotManagerCard>> rowCellViews;
};

}  // namespace UI
