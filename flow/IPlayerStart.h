#pragma once

#include <string>

// The player's records as the title and the first lobby entry reach them: the terms and notification choices
// and the main world. The player-records layer implements it.
class IPlayerStart {
public:
    virtual ~IPlayerStart() = default;
    virtual bool termsAgree() const = 0;
    virtual void termsAgree(bool value) = 0;
    virtual bool pushNoti() const = 0;
    virtual void pushNoti(bool value) = 0;
    // True while the player has no main world yet.
    virtual bool IsFirstMainWorld() const = 0;
    virtual void NewWorld(const std::string& worldKey) = 0;
    // The player's current main world; empty while there is none.
    virtual std::string GetMainWorldKey() const = 0;
};
