#pragma once

#include "platform/engine/Vector2.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
class UIEventTopBar;

// The templates of the event entrance, event pass purchase and event guide popups ("UI/Popup/") and of the event
// rows of the row pool (reward, pass level, rank bracket, level pass), built in code.
class EventPopupTemplates {
public:
    static void Register();

    // The event header (name, background, time or progress line, info button), centred at `offset`.
    static UIEventTopBar* TopBar(platform::Transform* parent, platform::Vector2 offset);
};
