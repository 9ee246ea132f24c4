#include "platform/engine/LayerMask.h"

#include <array>

#include "platform/engine/StaticRegistries.h"

namespace platform {
namespace {

using Names = std::array<std::string, LayerMask::COUNT>;

Names DefaultNames() {
    Names names;
    names[0] = "Default";
    return names;
}

Names& Layers() {
    static Names names = DefaultNames();
    static const bool enrolled =
        (StaticRegistries::Enrol(
             "LayerMask", [] { Layers() = DefaultNames(); }, [] { return Layers() == DefaultNames(); }),
         true);
    (void)enrolled;
    return names;
}

}  // namespace

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 1 || layer >= COUNT) return;
    Layers()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const Names& names = Layers();
    for (int i = 0; i < COUNT; ++i) {
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= COUNT) return none;
    return Layers()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace platform
