#pragma once

#include "Tessary/Util/EnumNames.h"

// Why a manager asks to talk: just placed, attacking, or acting.
enum class ManagerTalkType : int { Appear = 0, Attack = 1, Action = 2 };
TESSARY_ENUM(ManagerTalkType, Appear, Attack, Action)
