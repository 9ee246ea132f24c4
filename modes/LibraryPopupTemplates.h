#pragma once

// The template of the library popup ("UI/Popup/") and of its rows (the row pool's folder), built in code.
class LibraryPopupTemplates {
public:
    static void Register();
};
