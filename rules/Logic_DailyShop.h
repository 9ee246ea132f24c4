#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tables/CurrencyType.h"
#include "kinds/WorldType.h"

// The daily manager shop of a world: which three owned managers it offers, and the card prices that rise with
// every card bought that day.
struct Logic_DailyShop {
    // Three distinct owned managers of the world, or every owned one when there are three or fewer. One list,
    // refilled by the next call. Fewer than three when the weighted grades run out of owned, un-picked managers.
    static const std::vector<std::string>& PickDailyManagers(WorldType worldType);
    // An owned manager of the world that targets does not hold: a grade drawn by the weights among the grades
    // that still have one, then one of them at random. None when no such grade is left.
    static std::optional<std::string> PickManagerKey(WorldType wType, const std::vector<std::string>& targets);
    // The price of `amount` cards after bc bought today: the sum of price x r^j for j = bc .. bc + amount - 1,
    // truncated, at least 1. 0, with the table error, for a manager without a daily-shop row.
    static int GetDaliyManagerPrice(const std::string& manKey, int bc, int amount);
    // How many cards the player's currency of curType pays for, after bc bought today.
    static int GetMaxAmount(const std::string& manKey, int bc, CurrencyType curType);

private:
    static std::vector<std::string>& Picks();
};
