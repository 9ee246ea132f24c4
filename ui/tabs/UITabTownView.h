#pragma once

#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/tabs/UITabView.h"

class UITownBuilding;

// The town tab: the gold-nut factory, the library and the laboratory.
class UITabTownView : public UITabView {
public:
    std::vector<platform::WeakRef<UITownBuilding>> buildings;

    void OnEnter(const UITabModel* model) override;
    void OnExit() override;
    void OnRefresh();
};
