#pragma once

#include <string>

// Orders pass keys by the level they need, the received ones after all the others.
class LvPassSortByAscending {
public:
    // Below 0, 0 or above 0 as a's priority is below, equal to or above b's.
    int Compare(const std::string& a, const std::string& b) const;
    // The row's require, plus 1000 once its reward has been received (by the record of its pass type).
    static int CalcPriority(const std::string& passKey);
};
