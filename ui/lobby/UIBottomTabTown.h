#pragma once

#include "ui/lobby/UIBottomTab.h"

// The town tab's button.
class UIBottomTabTown : public UIBottomTab {};
