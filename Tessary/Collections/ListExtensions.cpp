/*
 * Holds the generator behind list shuffles and filtered picks, plus an index buffer refilled per
 * pick.
 */
#include "Tessary/Collections/ListExtensions.h"

namespace Tessary {

SeededRandom& ListExtensions::rand() {
    static SeededRandom generator;
    return generator;
}

std::vector<int>& ListExtensions::indexList() {
    static std::vector<int> list;
    return list;
}

}  // namespace Tessary
