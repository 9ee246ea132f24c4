#include "world/UnitViewClicker.h"

#include "world/UnitView.h"

bool UnitViewClicker::OnTouchEnter(const platform::Vector3& hitPoint) {
    if (UnitView* view = View.get()) view->OnTouchEnter(hitPoint);
    return true;
}

bool UnitViewClicker::OnClick(const platform::Vector3& hitPoint) {
    if (UnitView* view = View.get()) view->OnClick(hitPoint);
    return true;
}
