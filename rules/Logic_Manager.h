#pragma once

#include <map>
#include <string>

#include "tables/CurrencyType.h"

// Manager level-up checks and start levels. A key without a Managers row has been logged by the table; the
// checks then refuse.
struct Logic_Manager {
    static constexpr int MAX_GRADE = 3;

    // Owned, below the top level, with the cards and the currency for the next level.
    static bool IsUpgradable(const std::string& key);
    static bool HasEnoughCardToLvUp(const std::string& key);
    static bool HasEnoughAssetToLvUp(const std::string& key);
    // The level of the first ManagerUp row that asks the grade for a card; 1, logged, when none does.
    static int GetManagerStartLv(const std::string& key);
    static int GetManagerStartLv(int grade);
    static CurrencyType GetLvUpCurrencyType(const std::string& manKey);
    // The name of that currency, which is the key of the player's integer currency.
    static std::string GetLvUpCostType(const std::string& manKey);

private:
    static std::map<int, int> startGrades;
};
