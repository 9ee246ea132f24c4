#pragma once

#include "platform/engine/Component.h"

namespace UI {

// A cell of the library's product groups; it carries nothing of its own.
class UISlotLibraryProductGroupCellView : public platform::Component {
public:
    UISlotLibraryProductGroupCellView() : Component(false) {}
};

}  // namespace UI
