#pragma once

#include <utility>
#include <vector>

#include "devtools/CheatKind.h"

// The cheat popup's template: one slot button per cheat with an effect, in the order of the layout.
class CheatPopupTemplate {
public:
    CheatPopupTemplate() = delete;

    // The layout's slots: each kind with its value.
    static const std::vector<std::pair<CheatKind, int>>& Slots();
    static void Register();
};
