#pragma once

// The templates of the settings, account and cloud popups ("UI/Popup/") and of their list rows (the row pool's
// folder), built in code.
class ServicePopupTemplates {
public:
    static void Register();
};
