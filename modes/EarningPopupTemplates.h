#pragma once

// The templates of the quest info, gold nut factory and offline reward popups ("UI/Popup/"), built in code.
class EarningPopupTemplates {
public:
    static void Register();
};
