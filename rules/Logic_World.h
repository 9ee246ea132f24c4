#pragma once

#include <string>

#include "kinds/WorldType.h"

// Moving on from world to world, and the two offers a world start makes (the entry rewards, the review request).
struct Logic_World {
    // The player moves to the world after the current one of that type: the next in its chapter, else the first of
    // the next chapter. Past the last world there is none: nothing changes and the error is logged.
    static void ClearWorld(WorldType worldType);
    // The player moves to the world at that 1-based position of the World table. A position outside the table
    // changes nothing and logs the error.
    static void MoveWorldToIdx(int worldIdx);
    // Never for the first world; else while the current world of that type has not paid its entry rewards.
    static bool IsRcvableWorldEnterReward(const std::string& worldKey);
    static bool IsShowReview(const std::string& worldKey);
    // Pays the world's entry rewards and marks them received in one step, then the grant saves once. The world
    // start calls it when the last reward popup closes (the popups only show the rewards), so a quit while a popup
    // is open leaves both to be shown and paid at the next start, never one of them twice. False when nothing was
    // paid: not receivable, or no reward grant registered (logged).
    static bool ReceiveWorldEnterReward(const std::string& worldKey);
};
