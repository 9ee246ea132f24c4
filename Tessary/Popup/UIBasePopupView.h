#pragma once

#include "platform/engine/Component.h"

namespace Tessary::UI {

// The component every popup view's template carries; UIBasePopupViewT adds the model.
class UIBasePopupView : public platform::Component {
public:
    UIBasePopupView() = default;
};

}  // namespace Tessary::UI
