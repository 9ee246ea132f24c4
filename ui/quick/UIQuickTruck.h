#pragma once

#include "ui/quick/UIQuick.h"

// Finds the truck for the player: it shows while the truck waits to be loaded off the screen.
class UIQuickTruck : public UIQuick {
public:
    bool _isTruckVisiable = false;

    void OnEnter() override { Toggle(false); }
    void OnExit() override {}
    void OnRefresh() override {}
    void SetTruckVisiable(bool isVisible);
    void OnTruckWaitLoad() { Toggle(!_isTruckVisiable); }
    void Toggle(bool isOn) { SetShown(isOn); }
    void OnBtnQuickTruck();
};
