#pragma once

// The lobby popups: settings, profile, cloud, coupon, language, packages, passes and the mini-game, registered by their state's type name for the popup table.
class LobbyPopupClasses {
public:
    static void Register();
};
