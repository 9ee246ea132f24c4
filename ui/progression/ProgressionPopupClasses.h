#pragma once

// The progression popups: worlds, levels, rewards, story, quests and offline earnings, registered by their state's type name for the popup table.
class ProgressionPopupClasses {
public:
    static void Register();
};
