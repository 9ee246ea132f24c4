#pragma once

#include <functional>
#include <vector>

#include "Tessary/Selector/IUISelector.h"
#include "platform/engine/Component.h"

namespace Tessary::UI {

// A row of members of which one is selected; each member is told whether it is the one, in list order.
// Members are added by the owning screen and stay for the group's life.
class UISelectorGroup : public platform::Component {
public:
    UISelectorGroup() : Component(false) {}

    std::vector<IUISelector*> selectorList;
    IUISelector* selector = nullptr;
    std::function<void(IUISelector*)> onSelect;

    size_t Count() const { return selectorList.size(); }

    virtual void AddSelector(IUISelector* member);
    // An index outside the list throws std::out_of_range.
    virtual void OnSelect(int index);
    virtual void OnSelect(IUISelector* member);
    virtual IUISelector* GetSelector() const { return selector; }
};

}  // namespace Tessary::UI
