#pragma once

#include "flow/IPlayerState.h"

// The game manager's log-in, periodic save and quit, answered by the records: the play record's log-in stamp, days
// and minutes, the settings record's online stamp, the world record's off time and the save file. Without an open
// player state it does nothing and logs the miss.
class RecordPlayerState : public IPlayerState {
public:
    int64_t lastLogInTs() const override;
    void lastLogInTs(int64_t ts) override;
    void AddPlayDay() override;
    void AddPlayTimeMinute() override;
    void SaveOnline(int64_t ts) override;
    void Save() override;
    // The belts' products live in the factory world's unit manager; no world in this build keeps one, so there is
    // no product in flight to return.
    void RestoreProductToScrap() override;
    void SaveTimeOff(const std::string& worldKey) override;
};
