#pragma once

#include "tables/ITablePlayerState.h"

// The table rules' questions about the player, answered from the records: the play record's opened contents, the
// world record's junk index, the quests record's clear counts and the event pass's clock and score. Without an open
// player state it answers as for a new player and logs the miss.
class RecordTablePlayerState : public ITablePlayerState {
public:
    bool IsUnlock(UnlockType type) const override;
    int GetJunkIndex(WorldType worldType) const override;
    int GetQuestClearCount(const std::string& worldKey) const override;
    double GetEventProgress() const override;
    Tessary::BigNum GetEventPassExp() const override;
};
