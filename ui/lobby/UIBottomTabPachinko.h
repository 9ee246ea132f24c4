#pragma once

#include "ui/lobby/UIBottomTab.h"

// An event world's game tab: a tap starts the pachinko game instead of changing the screen.
class UIBottomTabPachinko : public UIBottomTab {
public:
    void PlayTabIconAnimation(bool isSelect, bool isAnimation) override;
    void OnClick(int index) override;
};
