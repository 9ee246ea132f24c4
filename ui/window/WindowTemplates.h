#pragma once

// The older window layer's own window templates: "UI/Common/Blind", "UI/Common/MsgBox", "UI/Common/ShortMsg".
class WindowTemplates {
public:
    static void Register();
};
