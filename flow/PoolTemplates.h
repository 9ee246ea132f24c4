#pragma once

// The game's pool templates, "Prefabs/Pool/<pool name>", each a pool object listing its spawners; the sound
// emitters' pool lists the emitter template. The layers above lend the pools their templates at start (their
// template sources and the folders each pool lists); the sources and folders are emptied with the other static
// registries.
class PoolTemplates {
public:
    static constexpr int SOUND_OBJECT_PRELOAD = 8;
    // The UI pool lists every template registered in this folder by the time the pool is built.
    static constexpr const char* UI_ITEMS_FOLDER = "Prefabs/PoolItems/UI";
    // The list rows' pool likewise lists the row templates of this folder.
    static constexpr const char* UI_SLOT_FOLDER = "Prefabs/PoolItems/UISlot";

    // A layer's template source, run by EnsureRegistered before the pools, in the order added; one added
    // before is not added again.
    using Source = void (*)();
    static void AddSource(Source ensureRegistered);
    // The pool of that name also lists every template registered under `folder` by the time it is built.
    static void AddFolder(const char* poolName, const char* folder);

    // Runs the sources, then registers each pool template whose path is still free, so a template registered
    // before (a test's) stays.
    static void EnsureRegistered();
};
