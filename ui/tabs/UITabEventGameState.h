#pragma once

#include "ui/tabs/UIEventTabState.h"

// An event world's game tab; its button starts the pachinko game, so the screen is not entered through it.
class UITabEventGameState : public UIEventTabState {
public:
    UITabEventGameState() : UIEventTabState(EventTabs::Game) {}
};
