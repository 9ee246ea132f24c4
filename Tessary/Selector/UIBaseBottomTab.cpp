#include "Tessary/Selector/UIBaseBottomTab.h"

#include "platform/ui/RectTransform.h"

namespace Tessary::UI {

void UIBaseBottomTab::Awake() {
    if (!_rectTransform) _rectTransform = dynamic_cast<platform::RectTransform*>(transform());
}

}  // namespace Tessary::UI
