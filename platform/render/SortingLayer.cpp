/*
 * Holds one process-wide list of layer names and turns a name into its index. Access goes through
 * Layers(), which creates the list on first use and enrols callbacks that reset it and compare it
 * with the default.
 */
#include "platform/render/SortingLayer.h"

#include <algorithm>

#include "platform/engine/StaticRegistries.h"

namespace platform {
namespace {

const std::vector<std::string>& DefaultLayers() {
    static const std::vector<std::string> layers = {"Default"};
    return layers;
}

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers = DefaultLayers();
    // The static initialiser makes the enrolment happen once. Both callbacks call Layers() again,
    // so they must not run before this initialisation has finished.
    static const bool enrolled =
        (StaticRegistries::Enrol(
             "SortingLayer", [] { Layers() = DefaultLayers(); }, [] { return Layers() == DefaultLayers(); }),
         true);
    (void)enrolled;
    return layers;
}

}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    // The fallback in GetLayerValueFromName relies on this entry being present.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    Layers() = std::move(names);
}

const std::vector<std::string>& SortingLayer::layers() { return Layers(); }

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const std::vector<std::string>& layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == name) return static_cast<int>(i);
    }
    // With Back, Default, Front an unknown name gives 1, not 0.
    const auto it = std::find(layers.begin(), layers.end(), "Default");
    return static_cast<int>(it - layers.begin());
}

}  // namespace platform
