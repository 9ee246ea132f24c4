#pragma once

#include "flow/IPlayerStart.h"

// The title's and the first lobby entry's view of the player's records: the settings record's terms and
// notification choices and the world record's main world. Without an open player state it answers as for a new
// player and logs the miss.
class PlayerStart : public IPlayerStart {
public:
    bool termsAgree() const override;
    void termsAgree(bool value) override;
    bool pushNoti() const override;
    void pushNoti(bool value) override;
    bool IsFirstMainWorld() const override;
    void NewWorld(const std::string& worldKey) override;
    std::string GetMainWorldKey() const override;
};
