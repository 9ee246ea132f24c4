#pragma once

#include <type_traits>

#include "Tessary/Popup/UIBasePopupModel.h"
#include "Tessary/Popup/UIBasePopupView.h"

namespace Tessary::UI {

// A popup view bound to its model T (a UIBasePopupModel class) from the popup's entry to its exit.
template <class T>
class UIBasePopupViewT : public UIBasePopupView {
    static_assert(std::is_base_of_v<UIBasePopupModel, T>, "a popup view shows a popup model");

public:
    virtual void OnEnter(T* model) { Model = model; }
    // Hooks for the concrete view; the popup state calls OnExit after the view's object is destroyed.
    virtual void OnExit() {}
    virtual void OnRefresh() {}
    virtual void OnEnterComplete() {}

    // Runs the close callback now and clears it, so that the popup's exit does not run it again. It does not
    // close the popup.
    virtual void OnCloseClick() {
        if (Model == nullptr || Model->BaseParam == nullptr) return;
        UIBasePopupParam* param = Model->BaseParam;
        if (!param->onCloseCallback) return;
        // Cleared from a copy first: a handler that opens or closes popups must not see it still armed.
        const PopupCallback callback = param->onCloseCallback;
        param->onCloseCallback.Clear();
        callback.Invoke();
    }

    T* Model = nullptr;
};

}  // namespace Tessary::UI
