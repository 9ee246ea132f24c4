#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"

namespace platform {

// Sorts an object and everything below it as one: the renderers under it are drawn together, at the group's
// sorting layer and order, and keep their own order among themselves.
class SortingGroup : public Component {
public:
    static constexpr bool COPYABLE = true;

    SortingGroup() : Component(false) {}
    SortingGroup(const SortingGroup&) = default;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void sortingLayerName(std::string value) { sortingLayerName_ = std::move(value); }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int value) { sortingOrder_ = value; }

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace platform
