#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Image;
}

namespace UI {

class UIText;

// The factory kind a manager works in: its icon and name.
class ManagerAffiliation : public platform::Component {
public:
    ManagerAffiliation() : Component(false) {}

    void OnRefresh(const std::string& manKey);

    platform::WeakRef<platform::Image> typeImage;
    platform::WeakRef<UIText> txtType;
};

}  // namespace UI
