#pragma once

#include "Tessary/Util/EnumNames.h"

// The factories a manager skill applies to, as a set of bits: a skill applies where all its bits are among the
// factory's own.
enum class SkillTarget : int {
    None = 0,
    Dismantle = 2,
    Manufacture = 4,
    Sale = 8,
    Hammer = 16,
    Welder = 32,
    FlameThrower = 64,
    Drill = 128,
    Chainsaw = 256,
    Grinder = 512,
    Laser = 1024,
    Produce = 2048,
    Self = 4096,
    AllDismantleManagers = 8192,
    Pachinko = 16384,
};
TESSARY_ENUM(SkillTarget, None, Dismantle, Manufacture, Sale, Hammer, Welder, FlameThrower, Drill, Chainsaw, Grinder,
             Laser, Produce, Self, AllDismantleManagers, Pachinko)

constexpr SkillTarget operator|(SkillTarget a, SkillTarget b) {
    return static_cast<SkillTarget>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr SkillTarget operator&(SkillTarget a, SkillTarget b) {
    return static_cast<SkillTarget>(static_cast<int>(a) & static_cast<int>(b));
}
