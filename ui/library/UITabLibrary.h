#pragma once

#include <any>
#include <vector>

#include "kinds/ProductType.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Easing.h"
#include "platform/ui/RecyclingScrollList.h"

namespace platform {
class Transform;
}
namespace UI {
class UISlot;
}

// A page of the library popup: its rows under the holder, built on entry and handed back to their pool on exit.
class UITabLibrary : public platform::Component {
public:
    UITabLibrary() : Component(false) {}

    platform::WeakRef<platform::Transform> holder;
    std::vector<platform::WeakRef<UI::UISlot>> slots;

    virtual void OnEnter() { GenerateSlots(); }
    virtual void OnExit() { Recycles(); }
    virtual void OnRefresh();
    virtual void Recycles();
    virtual void GenerateSlots() { Recycles(); }
};

// The product list: one row per product type in a recycling list, only the visible rows built.
class UILibraryProductScroller : public platform::Component, public platform::IRecyclingScrollDataSource {
public:
    static constexpr float ROW_SIZE = 1010.0f;
    static constexpr float FOCUS_DURATION = 1.0f;

    struct CellModel {
        ProductType type = ProductType::Fan;
    };

    UILibraryProductScroller() : Component(false) {}

    platform::WeakRef<platform::RecyclingScrollList> scroller;
    std::string cellViewPrefab = "UISlotLibraryProductGroup";
    std::vector<CellModel> datas;

    void OnEnter();
    void OnRefresh();
    void LoadData();
    void OnExit();
    // The first type with a found product whose reward waits; 0 when none waits.
    static int GetFocusTargetIndex();
    void FocusIndex(int targetIdx, float duration);

    int GetNumberOfCells(platform::RecyclingScrollList& list) override;
    float GetCellViewSize(platform::RecyclingScrollList& list, int dataIndex) override;
    platform::RecyclingScrollCell* GetCellView(platform::RecyclingScrollList& list, int dataIndex,
                                               int cellIndex) override;

protected:
    void OnDestroy() override;
};

class UITabLibraryProduct : public UITabLibrary {
public:
    platform::WeakRef<UILibraryProductScroller> scroller;

    void OnEnter() override;
    void OnExit() override;
    void OnRefresh() override;
    void GenerateSlots() override {}
};

// The main chapters' worlds, each chapter a group of story rows.
class UITabLibraryStory : public UITabLibrary {
public:
    static constexpr float GROUP_SPACING = 30.0f;

    void GenerateSlots() override;
};
