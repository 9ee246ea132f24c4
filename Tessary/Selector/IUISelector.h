#pragma once

namespace platform {
class RectTransform;
}

namespace Tessary::UI {

// A member of a selector group: told whether it is the selected one.
class IUISelector {
public:
    virtual ~IUISelector() = default;
    virtual void OnSelectChange(bool isSelect) = 0;
};

// A member that also takes a column of the menu-tab row.
class IUISelectorRectTransform {
public:
    virtual ~IUISelectorRectTransform() = default;
    virtual platform::RectTransform* rectTransform() = 0;
    virtual void OnSelectChange(bool isSelect, bool isAnimation) = 0;
};

}  // namespace Tessary::UI
