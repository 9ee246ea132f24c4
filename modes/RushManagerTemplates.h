#pragma once

// The template of the gold rush's manager seats popup ("UI/Popup/") and of its seat (the row pool's folder), built
// in code.
class RushManagerTemplates {
public:
    static void Register();
};
