#pragma once

#include "Tessary/Popup/UIBasePopupViewT.h"
#include "ui/HUDModel.h"

namespace UI {

// The view base of state-driven HUD screens, bound to its model from the state's entry to its exit. The view's
// template lives in the UI pool.
template <class T>
class HUDViewT : public Tessary::UI::UIBasePopupViewT<T> {
    static_assert(std::is_base_of_v<HUDModel, T>, "a HUD view shows a HUD model");
};

}  // namespace UI
