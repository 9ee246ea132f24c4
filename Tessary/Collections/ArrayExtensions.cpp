/*
 * Holds one shuffle generator and one index buffer, shared by arrays of every element type.
 */
#include "Tessary/Collections/ArrayExtensions.h"

namespace Tessary {

SeededRandom& ArrayExtensions::rand() {
    static SeededRandom generator;
    return generator;
}

std::vector<int>& ArrayExtensions::indexList() {
    static std::vector<int> list;
    return list;
}

}  // namespace Tessary
