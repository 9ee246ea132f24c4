#pragma once

// Hands the player's records to the layers that ask about them through narrow doors: the table rules' player and
// shop state, the game manager's player state and the title's start records. Run once at start, and again after
// the neighbours were reset (tests).
class PlayerRecordNeighbours {
public:
    static void Register();
};
