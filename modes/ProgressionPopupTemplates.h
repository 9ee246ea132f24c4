#pragma once

// The templates of the progression popups the lobby opens: the new contents announcement.
class ProgressionPopupTemplates {
public:
    static void Register();
};
