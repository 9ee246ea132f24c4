#pragma once

#include "Tessary/Util/EnumNames.h"

// The actions a skeleton row names an animation for.
enum class AnimKind : int { idle = 0, attack = 1, attack_critical = 2, move = 3, ready = 4, action = 5, hit = 6 };
TESSARY_ENUM(AnimKind, idle, attack, attack_critical, move, ready, action, hit)
