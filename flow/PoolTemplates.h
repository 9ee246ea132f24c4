#pragma once

// The game's pool templates, "Prefabs/Pool/<pool name>", each a pool object listing its spawners. Templates of
// the other rooms join their pool's list as those rooms are built; the sound emitters are here already.
class PoolTemplates {
public:
    static constexpr int SOUND_OBJECT_PRELOAD = 8;
    // Registers each template whose path is still free, so a template registered before (a test's) stays.
    static void EnsureRegistered();
};
