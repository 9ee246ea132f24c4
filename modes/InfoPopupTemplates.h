#pragma once

// The templates of the manager info, pet info, advert drone, booster, tracking-guide, factory and single-slot
// manager selection popups ("UI/Popup/"), built in code.
class InfoPopupTemplates {
public:
    static void Register();
};
