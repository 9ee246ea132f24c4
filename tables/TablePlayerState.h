#pragma once

#include <memory>

#include "tables/ITablePlayerState.h"

// Holds the installed answer to the table rules' questions about the player. Without one, a question is a wiring
// fault: it is logged as an error and answered as for a new player (nothing open, nothing broken, nothing cleared,
// the event at its opening with no score).
class TablePlayerState {
public:
    // Installs the answer (an empty pointer removes it). Joins the shared test reset.
    static void Install(std::unique_ptr<ITablePlayerState> state);
    // The installed answer, or null.
    static const ITablePlayerState* Current();

    static bool IsUnlock(UnlockType type);
    static int GetJunkIndex(WorldType worldType);
    static int GetQuestClearCount(const std::string& worldKey);
    static double GetEventProgress();
    static Tessary::BigNum GetEventPassExp();

private:
    static const ITablePlayerState* Require(const char* question);
};
