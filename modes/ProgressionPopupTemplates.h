#pragma once

// The templates of the screens around moving on to the next world ("UI/Popup/"): the next-world question, the
// level notice, the entry and ending rewards, and the mini-game's start, play and result screens, built in code.
class ProgressionPopupTemplates {
public:
    static void Register();
};
