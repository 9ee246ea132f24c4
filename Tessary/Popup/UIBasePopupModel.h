#pragma once

#include <string>

#include "Tessary/Popup/PopupCallback.h"
#include "Tessary/Popup/UIBasePopupParam.h"
#include "platform/engine/Type.h"

namespace platform {
class Transform;
}

namespace Tessary::UI {

// The data a popup view shows: the popup's parameter and the class of the popup state that opened it, by which
// a view closes its own popup ("ClosePopupSelf"). A model lives for one opening of its popup.
class UIBasePopupModel {
public:
    UIBasePopupModel() = default;
    virtual ~UIBasePopupModel() = default;
    UIBasePopupModel(const UIBasePopupModel&) = delete;
    UIBasePopupModel& operator=(const UIBasePopupModel&) = delete;

    // Called by the popup state with its own class.
    template <class TState>
    void OnEnter(UIBasePopupParam* param) {
        OnEnter(platform::Type::Of<TState>(), param);
    }
    // The entry itself: keeps the parameter and the state's class. A model that overrides it and computes its
    // fields here brings the form above back into scope with `using UIBasePopupModel::OnEnter;`.
    virtual void OnEnter(platform::Type popupStateType, UIBasePopupParam* param);
    // The parameter's exit: its close callback and, for the game's parameter classes, its return to the pool.
    // BaseParam stays set; the state forgets the whole model right after.
    virtual void OnExit();

    void AddCloseCallback(PopupCallback::Handler callback);

    // The parameter's fields; none and empty texts while there is no parameter.
    platform::Transform* PopupRoot() const;
    const std::string& PopupName() const;
    const std::string& PopupPath() const;

    UIBasePopupParam* BaseParam = nullptr;
    platform::Type stateType;
};

}  // namespace Tessary::UI
