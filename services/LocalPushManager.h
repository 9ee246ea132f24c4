#pragma once

namespace PushNotifiaction {

// The game's local notifications: at the title, asks for permission when the player wants notifications.
class LocalPushManager {
public:
    // With notifications on, asks the platform and keeps its answer in the player's choice; with them off, is
    // ready at once.
    static void Initialize();
    static bool isInitialize();

    static void Reset();
};

}  // namespace PushNotifiaction
