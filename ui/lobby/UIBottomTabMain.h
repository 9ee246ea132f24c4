#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/lobby/UIBottomTab.h"

class UITabBooster;

// The factory tab's button, which carries the booster gauge.
class UIBottomTabMain : public UIBottomTab {
public:
    platform::WeakRef<UITabBooster> booster;

    void OnEnter(WorldType type) override;
    void OnExit() override;
    void OnSelected(bool isSelect) override;
    void OnTransitionCompleted(bool isSelect) override;
    void UnlockContents(UnlockType type) override;
};
