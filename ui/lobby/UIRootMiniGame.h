#pragma once

#include "ui/lobby/UIRootBase.h"

// The UI root of the mini-game scene.
class UIRootMiniGame : public UIRootBase {};
