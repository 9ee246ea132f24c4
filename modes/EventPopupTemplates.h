#pragma once

// The templates of the event entrance, event pass purchase and event guide popups ("UI/Popup/") and of the event
// rows of the row pool (reward, pass level, rank bracket, level pass), built in code.
class EventPopupTemplates {
public:
    static void Register();
};
