#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

// A named sorting layer and an order relative to the nearest sorting component above, for whatever the derived
// kind sorts (a canvas, a renderer, a set of renderers, a sorting group). Orders add up along the chain.
class SortingLayerBase : public platform::Component {
public:
    static constexpr const char* DEFAULT_SORTINGLAYER = "Default";
    static constexpr const char* DEFAULT_UI_SORTINGLAYER = "UI_0";

    SortingLayerBase() : platform::Component(true) {}

    platform::WeakRef<SortingLayerBase> parent;

    const std::string& sortingLayerName() const { return _sortingLayerName; }
    int sortingOrder() const;
    int sortingParentOrder() const;
    std::string GetNextSortingLayerName() const;
    // The project's layer `offset` places from `baseSortingLayerName`, clamped to the list; the first layer for a
    // name that is no layer.
    static std::string GetSortingLayerName(const std::string& baseSortingLayerName, int offset);

    // What an editor reset does: the parent, the targets, and the parent's layer name (or "UI_0").
    void Reset();
    virtual void SetMandatory();
    virtual void CollectComponents() {}
    virtual void RefreshComponents() {}
    virtual void SetSortingVal(const std::string& sortingLayerName, std::optional<int> sortingOrder = std::nullopt);
    virtual void SetSortingLayer(const std::string& sortingLayerName, bool includeChild);

protected:
    void Start() override;

    std::string _sortingLayerName = DEFAULT_UI_SORTINGLAYER;
    int _sortingOrder = 0;
};
