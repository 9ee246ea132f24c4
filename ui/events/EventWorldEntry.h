#pragma once

#include <functional>

// The way from the lobby's screens into the running event world: the program registers the scene change, so
// that the screens need not reach the game modes above them.
class EventWorldEntry {
public:
    static void Enter();
    static void enter(std::function<void()> value);
    static bool IsRegistered();
};
