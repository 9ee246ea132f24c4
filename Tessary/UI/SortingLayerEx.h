#pragma once

#include <string>

namespace platform {
class Renderer;
}

struct SortingLayerEx {
    // A missing renderer is ignored.
    static void SetSortingVal(platform::Renderer* renderer, const std::string& sortingLayerName, int sortingOrder);
};
