#pragma once

#include "Tessary/State/BaseUIState.h"

// The lobby's screen while the lobby runs; it closes its popups when the lobby is left.
class UILobbyRunState : public Tessary::BaseUIState {};
