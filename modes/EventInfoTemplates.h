#pragma once

// The templates of the event info popup with its reward and rank tabs and of the end-of-event popups
// ("UI/Popup/"), built in code.
class EventInfoTemplates {
public:
    static void Register();
};
