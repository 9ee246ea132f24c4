#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/factory/UISlotManagerFactoryBase.h"

namespace platform {
class Image;
}  // namespace platform

namespace UI {

class UIText;
class UIButtonPayment;

// A slot that cannot be bought yet (past the next one) or at all.
class UISlotManagerImpossible : public UISlotManagerFactoryBase {
public:
    void Refresh() override;

    platform::WeakRef<platform::Image> iconType;
};

}  // namespace UI
