#pragma once

#include <memory>
#include <string>

#include "platform/ui/RecyclingScrollCell.h"

namespace UI {

// The recycling lists' cells live in the slot pool "Pool_UISlot", like every other pooled row of the screens.
class UISlotCellProvider : public platform::IRecyclingCellProvider {
public:
    static std::shared_ptr<UISlotCellProvider> Shared();

    platform::RecyclingScrollCell* Take(const std::string& templateName, platform::Transform* parent) override;
    void Give(platform::RecyclingScrollCell& cell) override;
};

}  // namespace UI
