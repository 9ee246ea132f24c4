#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/tabs/IUIBaseView.h"
#include "ui/tabs/UITabModel.h"

namespace platform {
class Transform;
}

// A bottom tab's screen. The screens lie side by side in the world; `worldPlace` is where this one lies, the
// point the camera rig slides to when the tab is chosen.
class UITabView : public UI::IUIBaseView<UITabModel> {
public:
    platform::WeakRef<platform::Transform> worldPlace;

    // The world place, or the view's own transform without one.
    platform::Transform* OwnerTransform() const;
};
