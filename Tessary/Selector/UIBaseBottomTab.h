#pragma once

#include "Tessary/Selector/IUISelector.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace Tessary::UI {

// A tab of a menu-tab row; a tab changes its look in OnSelectChange(isSelect, isAnimation).
class UIBaseBottomTab : public platform::Component, public IUISelector, public IUISelectorRectTransform {
public:
    UIBaseBottomTab() : Component(false) {}

    // Its own rectangle when not set.
    platform::WeakRef<platform::RectTransform> _rectTransform;

    platform::RectTransform* rectTransform() override { return _rectTransform.get(); }
    void OnSelectChange(bool isSelect) override { OnSelectChange(isSelect, true); }
    void OnSelectChange(bool isSelect, bool isAnimation) override {
        (void)isSelect;
        (void)isAnimation;
    }

protected:
    void Awake() override;
};

// The same tab base for other menus.
class UIBaseMenuTab : public UIBaseBottomTab {};

}  // namespace Tessary::UI
