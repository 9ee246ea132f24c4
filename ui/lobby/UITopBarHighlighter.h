#pragma once

#include <functional>

#include "tables/TopBarType.h"
#include "ui/lobby/UITopBar.h"

// Raises the counters a popup talks about over it, and lowers them again.
class UITopBarHighlighter {
public:
    void OnEnter(const TopBars* topBars, std::function<void()> onRefresh);
    void OnExit();
    // One raise (isOn) or lower of every bar whose bits are all in the target, then a refresh.
    void Set(TopBarType target, bool isOn);

private:
    const TopBars* _topBars = nullptr;
    std::function<void()> _onRefresh;
};
