#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The named sorting layers, back to front. "Default" is always one of them; a name that is no layer sorts as
// "Default", as an unknown layer does in the editor-made scenes.
class SortingLayer {
public:
    // Sets the order, back to front; "Default" is put first when the list lacks it.
    static void SetLayers(std::vector<std::string> names);
    static const std::vector<std::string>& layers();
    // The layer's place from the back (0 is drawn first).
    static int GetLayerValueFromName(std::string_view name);
};

}  // namespace platform
