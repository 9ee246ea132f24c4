#include "Tessary/UI/SortingLayerBase.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingLayer.h"

int SortingLayerBase::sortingOrder() const {
    return _sortingOrder + sortingParentOrder();
}

int SortingLayerBase::sortingParentOrder() const {
    // Guarded against a chain that loops back on itself through a hand-set parent.
    int total = 0;
    int depth = 0;
    for (const SortingLayerBase* p = parent.get(); p != nullptr && depth < 64; p = p->parent.get(), ++depth) {
        total += p->_sortingOrder;
    }
    return total;
}

std::string SortingLayerBase::GetSortingLayerName(const std::string& baseSortingLayerName, int offset) {
    const auto& layers = platform::SortingLayer::layers();
    if (layers.empty()) return DEFAULT_SORTINGLAYER;
    const auto it = std::find(layers.begin(), layers.end(), baseSortingLayerName);
    if (it == layers.end()) return layers.front();
    const int at = static_cast<int>(it - layers.begin()) + offset;
    return layers[static_cast<size_t>(std::clamp(at, 0, static_cast<int>(layers.size()) - 1))];
}

std::string SortingLayerBase::GetNextSortingLayerName() const { return GetSortingLayerName(_sortingLayerName, 1); }

void SortingLayerBase::SetMandatory() {
    if (parent) return;
    for (platform::Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        if (auto* found = t->gameObject()->GetComponent<SortingLayerBase>()) {
            parent = found;
            return;
        }
    }
}

void SortingLayerBase::Reset() {
    SetMandatory();
    CollectComponents();
    _sortingLayerName = parent ? parent->_sortingLayerName : DEFAULT_UI_SORTINGLAYER;
}

void SortingLayerBase::Start() {
    SetMandatory();
    RefreshComponents();
}

void SortingLayerBase::SetSortingVal(const std::string& sortingLayerName, std::optional<int> sortingOrder) {
    if (!sortingLayerName.empty()) _sortingLayerName = sortingLayerName;
    if (sortingOrder) _sortingOrder = *sortingOrder;
    RefreshComponents();
}

void SortingLayerBase::SetSortingLayer(const std::string& sortingLayerName, bool includeChild) {
    SetSortingVal(sortingLayerName);
    if (!includeChild) return;
    for (SortingLayerBase* each : gameObject()->GetComponentsInChildren<SortingLayerBase>(true)) {
        each->SetSortingVal(sortingLayerName);
    }
}
