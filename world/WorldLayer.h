#pragma once

// The factory world's entries into the play states (the unit registry, and a factory column and an event
// background per world entry) and its own neighbours that exist already (the unlocks). Registered once at start.
class WorldLayer {
public:
    static void RegisterGame();
};
