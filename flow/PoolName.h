/*
 * These constants serve both as a pool's key in PoolManager and as the last part of its template
 * path: "Pool_UI" is registered at "Prefabs/Pool/Pool_UI".
 */
#pragma once

// The names of the game's object pools.
struct PoolName {
    static constexpr const char* UI = "Pool_UI";
    static constexpr const char* Actor = "Pool_Actor";
    static constexpr const char* FX = "Pool_Fx";
    static constexpr const char* SeqObject = "Pool_SeqObject";
    static constexpr const char* HUD = "Pool_HUD";
    static constexpr const char* UISlot = "Pool_UISlot";
    static constexpr const char* SoundObject = "Pool_SoundObject";
};
