#pragma once

#include "ui/lobby/UIRootBase.h"

// The UI root of the lobby and event scenes, which also carry the lobby's frame.
class UIRootLobby : public UIRootBase {};
