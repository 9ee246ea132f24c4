#pragma once

#include <array>

#include "Tessary/FSM/StateClass.h"
#include "kinds/WorldType.h"

namespace Tessary {
class BaseUISubState;
}

// Which tab sub-state stands behind each of the five bottom tabs: the main world's column or the event worlds'.
class UINavigationModel {
public:
    static constexpr int TAB_COUNT = 5;

    // A world type outside the enumeration throws std::out_of_range naming "worldType".
    explicit UINavigationModel(WorldType worldType);

    WorldType worldType;
    std::array<Tessary::StateClass, TAB_COUNT> SubStateTypes;

    // An index outside the five throws std::out_of_range.
    Tessary::StateClass GetState(int index) const { return SubStateTypes.at(static_cast<size_t>(index)); }
    // The tab index of the state's class; 0, with a warning, for a state of none of the five.
    int FindTypeIndex(const Tessary::BaseUISubState* state) const;
};
