#pragma once

#include "ui/lobby/UIBottomTab.h"

// An event world's index 4: a tap offers the way back to the main world.
class UIBottomTabEnterMain : public UIBottomTab {
public:
    void PlayTabIconAnimation(bool isSelect, bool isAnimation) override;
    void OnClick(int index) override;
};
