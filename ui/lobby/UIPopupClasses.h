#pragma once

// The popup states this program has, registered with the popup table under their type names. Each popup is
// added here as it is built.
class UIPopupClasses {
public:
    static void Register();
};
