#pragma once

// The event world popups: entrance, guide, pass, info, end, results and the pachinko, registered by their state's type name for the popup table.
class EventPopupClasses {
public:
    static void Register();
};
