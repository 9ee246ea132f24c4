/*
 * Holds weak handles to a unit's model, sorting group and ground point, and derives the drawing
 * order from that point's height.
 */
#include "world/UnitView.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "world/UnitModel.h"

void UnitView::OnCreate() {
    platform::SortingGroup* group = GetComponent<platform::SortingGroup>();
    if (group == nullptr) group = gameObject()->AddComponent<platform::SortingGroup>();
    _sorting = group;
}

void UnitView::OnEnter(UnitModel* model) { _unitModel = model; }

void UnitView::unitObject(platform::GameObject* object) { unitObject_ = object; }

void UnitView::OnExit() {
    if (_sorting) _sorting->sortingOrder(0);
}

// On a screen 1920 high, y = 2 gives 1920 - 400 = 1520 and y = -1 gives 2120, so the lower object
// is in front.
int UnitView::SortingOrderAt(float y) {
    // nearbyint rounds halves to even in the default rounding mode.
    return platform::Screen::height() - static_cast<int>(std::nearbyint(y * 200.0f));
}

void UnitView::ZSort() {
    if (!_bottom || !_sorting) return;
    _sorting->sortingOrder(SortingOrderAt(_bottom->position().y));
}
