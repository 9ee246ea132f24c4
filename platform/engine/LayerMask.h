#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// The named object layers (GameObject::layer, 0 to 31). Layer 0 is "Default"; the game names the others once at
// start. Masks are one bit per layer, as the physics queries take them.
class LayerMask {
public:
    static constexpr int COUNT = 32;

    // Names layer `layer` (1 to 31; layer 0 stays "Default"). An empty name frees the layer.
    static void SetLayerName(int layer, std::string name);
    // The layer of that name, or -1 when no layer carries it.
    static int NameToLayer(std::string_view name);
    // The layer's name; empty for an unnamed layer or a number outside 0 to 31.
    static const std::string& LayerToName(int layer);
    // The mask of the named layers; names that are no layer add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace platform
