#pragma once

#include <functional>

#include "tables/TopBarType.h"
#include "ui/lobby/UITopBar.h"
#include "kinds/WorldType.h"

// Which counters the bar shows: a mask of counter bits, with one step of history so a screen can give back the
// mask it found.
class UITopBarChanger {
public:
    void OnEnter(const TopBars* topBars, std::function<void()> onRefresh);
    void OnExit();
    // Shows every bar whose bits are all in the mask and hides the others, refreshes, then remembers the mask
    // it replaced.
    void Set(TopBarType target);
    void SetOrigin() { Set(_originTopBar); }
    // The world's own counters; a world outside the four throws std::out_of_range.
    void SetBaseMode(WorldType worldType);
    static TopBarType BaseMask(WorldType worldType);

    TopBarType origin() const { return _originTopBar; }
    TopBarType current() const { return _curTopBar; }

private:
    TopBarType _originTopBar = TopBarType::None;
    TopBarType _curTopBar = TopBarType::None;
    const TopBars* _topBars = nullptr;
    std::function<void()> _onRefresh;
};
