#pragma once

// The templates of the manager placement popup, its move confirmation and the world-currency purchase
// confirmation ("UI/Popup/"), and of the manager rows, cards, slots and skill icons (the row pool's folder), built
// in code.
class ManagerPopupTemplates {
public:
    static void Register();
};
