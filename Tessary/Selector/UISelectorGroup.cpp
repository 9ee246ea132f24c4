#include "Tessary/Selector/UISelectorGroup.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tessary::UI {

void UISelectorGroup::AddSelector(IUISelector* member) {
    if (std::find(selectorList.begin(), selectorList.end(), member) == selectorList.end())
        selectorList.push_back(member);
}

void UISelectorGroup::OnSelect(int index) {
    if (index < 0 || static_cast<size_t>(index) >= selectorList.size())
        throw std::out_of_range("selector index " + std::to_string(index));
    OnSelect(selectorList[static_cast<size_t>(index)]);
}

void UISelectorGroup::OnSelect(IUISelector* member) {
    selector = member;
    for (IUISelector* m : selectorList) m->OnSelectChange(m == member);
    if (onSelect) onSelect(member);
}

}  // namespace Tessary::UI
