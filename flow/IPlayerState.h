#pragma once

#include <cstdint>
#include <string>

// The player's records as the game manager's log-in, periodic save and quit reach them; the save-file layer
// implements it.
class IPlayerState {
public:
    virtual ~IPlayerState() = default;
    virtual int64_t lastLogInTs() const = 0;
    virtual void lastLogInTs(int64_t ts) = 0;
    virtual void AddPlayDay() = 0;
    virtual void AddPlayTimeMinute() = 0;
    // Stamps the last time the player was seen online.
    virtual void SaveOnline(int64_t ts) = 0;
    virtual void Save() = 0;
    // Products still on the belts go back to the produce factory as scrap.
    virtual void RestoreProductToScrap() = 0;
    virtual void SaveTimeOff(const std::string& worldKey) = 0;
};
