#pragma once

// The gold rush popups and its screen state, registered by their state's type name for the popup table.
class RushPopupClasses {
public:
    static void Register();
};
