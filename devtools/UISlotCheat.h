#pragma once

#include "devtools/CheatKind.h"
#include "ui/widget/UISlot.h"

namespace UI {

// One button of the cheat popup: runs its kind's cheat with its value when pressed.
class UISlotCheat : public UISlot {
public:
    CheatKind kind = CheatKind::AddHammer;
    int cheatValue = 100;

    void OnBtnCheat();
    // What a slot of `kind` with `value` runs; refused as a whole while cheats are off.
    static void Run(CheatKind kind, int value);
};

}  // namespace UI
