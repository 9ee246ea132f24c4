#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"

#include "tables/UnlockType.h"
#include "kinds/WorldType.h"

// What the table rules ask of the player's progress and of the rules above the tables: opened contents, the world
// record's junk index, cleared quests, the event clock's progress and the event score. The game installs its answer
// once those parts exist (TablePlayerState::Install), so the tables include none of them.
class ITablePlayerState {
public:
    virtual ~ITablePlayerState() = default;

    // Whether the content is open (a content of type None always is).
    virtual bool IsUnlock(UnlockType type) const = 0;
    // The player's junk index of the world type: how many junk have been broken there.
    virtual int GetJunkIndex(WorldType worldType) const = 0;
    // How many of the world's quests the player has cleared.
    virtual int GetQuestClearCount(const std::string& worldKey) const = 0;
    // The elapsed share of the current event's open phase, 0 at its opening, 1 from its end on.
    virtual double GetEventProgress() const = 0;
    // The event pass's experience: the player's event score.
    virtual Tessary::BigNum GetEventPassExp() const = 0;
};
