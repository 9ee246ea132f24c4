#pragma once

// The game's pool templates, "Prefabs/Pool/<pool name>", each a pool object listing its spawners; the sound
// emitters' pool lists the emitter template.
class PoolTemplates {
public:
    static constexpr int SOUND_OBJECT_PRELOAD = 8;
    // The UI pool lists every template registered in this folder by the time the pool is built.
    static constexpr const char* UI_ITEMS_FOLDER = "Prefabs/PoolItems/UI";
    // The list rows' pool likewise lists the row templates of this folder.
    static constexpr const char* UI_SLOT_FOLDER = "Prefabs/PoolItems/UISlot";
    // Registers each template whose path is still free, so a template registered before (a test's) stays.
    static void EnsureRegistered();
};
