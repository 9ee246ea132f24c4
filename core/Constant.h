#pragma once

// Game-wide constants.
struct Constant {
    // The first world: where every mode of the game configuration starts.
    static constexpr const char* FIRST_WORLD_KEY = "World_1_1";
    // The daily record's key for the gold-rush tries of the day.
    static constexpr const char* GOLD_RUSH_DAILY_TRY_COUNT = "GOLD_RUSH_DAILY_TRY_COUNT";

    class Manager {
    public:
        // Skills per manager.
        static constexpr int MAX_MANAGER_SKILL_COUNT = 3;
    };

    class Tag {
    public:
        // The tag of way-point curve objects.
        static constexpr const char* WayPointCurve = "WayPointCurve";
    };
};
