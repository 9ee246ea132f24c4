#pragma once

// Choices kept on this device only: they travel with no cloud save and survive a new player.
class LocalDataSetting {
public:
    LocalDataSetting() = delete;

    // The pachinko board drops its balls by itself.
    static bool pachinkoAuto();
    static void pachinkoAuto(bool value);
};
