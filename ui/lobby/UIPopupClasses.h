#pragma once

// The popup states this program has, registered with the popup table under their type names: the shared ones
// here, the others by their folder's *PopupClasses, where a new popup is added as it is built.
class UIPopupClasses {
public:
    static void Register();
};
