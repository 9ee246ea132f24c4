#pragma once

#include <string>

namespace UI {

// A manager's display values for the one a slot holds, read from the records at every read: its level, cards,
// grade and what its next level asks.
struct ManagerSlotFigures {
    std::string manKey;
    int cuLv() const;
    int cardCount() const;
    bool hasMan() const;
    int grade() const;
    int reqCard() const;
    bool hasEnoughCard() const;
    int reqHammer() const;
    float cardProgressValue() const;
};

}  // namespace UI
