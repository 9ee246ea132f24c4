#pragma once

#include <vector>

#include "Tessary/Util/EnumTraits.h"

// Lists an enum's values; the enum declares its names with TESSARY_ENUM next to it.
struct EnumUtil {
    // Every value, in ascending order of the values read as unsigned numbers.
    template <Tessary::DeclaredEnum T>
    static std::vector<T> GetValues() {
        return Tessary::EnumTraits<T>::SortedValues();
    }
};
