#pragma once

#include "Tessary/State/BaseUISubState.h"

// The bottom navigation's sub-state beside the lobby and the event world's screens.
class UINavigationState : public Tessary::BaseUISubState {};
