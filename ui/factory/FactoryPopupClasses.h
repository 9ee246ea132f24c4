#pragma once

// The factory, manager, pet, booster and laboratory popups, registered by their state's type name for the popup table.
class FactoryPopupClasses {
public:
    static void Register();
};
