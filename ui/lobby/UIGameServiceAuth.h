#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace UI {
class Toggler;
}

// The settings' game-service switch. It shows the player's stored sign-in choice (not the live authentication),
// and a press signs out when that choice is on, otherwise signs in.
class UIGameServiceAuth : public platform::Component {
public:
    static constexpr float LOGIN_OVERLAY_SEC = 10.0f;

    UIGameServiceAuth() : Component(false) {}

    platform::WeakRef<UI::Toggler> toggleStoreSwitch;
    platform::WeakRef<UI::Toggler> toggleIsLogOn;

    void Refresh();
    void RefreshStoreIcon();
    void RefreshAuthState();
    void OnBtnGameService();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
