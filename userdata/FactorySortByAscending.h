#pragma once

#include <string>

// Orders factory keys by their table order, lowest first.
class FactorySortByAscending {
public:
    // Negative, zero or positive as a's order is below, equal to or above b's.
    int Compare(const std::string& a, const std::string& b) const;
    bool operator()(const std::string& a, const std::string& b) const { return Compare(a, b) < 0; }
};
