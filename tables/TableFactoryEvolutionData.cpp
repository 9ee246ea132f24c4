/*
 * Picks the A or B column of an evolution step by the factory's pattern; both getters share one
 * throwing helper for a value that is neither.
 */
#include "Tessary/Util/EnumTraits.h"
#include "tables/TableFactoryEvolutionData.h"

#include <stdexcept>
#include <string>

namespace Tessary::Table {

namespace {

[[noreturn]] void ThrowType(FacEvLvUpType type) { throw std::out_of_range("type: " + Tessary::EnumToString(type)); }

}  // namespace

int TableFactoryEvolutionData::GetReqLv(FacEvLvUpType type) const {
    switch (type) {
        case FacEvLvUpType::typeA:
            return reqLvA();
        case FacEvLvUpType::typeB:
            return reqLvB();
    }
    // Reached only when no case matched. The helper is noreturn, so the function may end here
    // without a return value.
    ThrowType(type);
}

float TableFactoryEvolutionData::GetEvRate(FacEvLvUpType type) const {
    switch (type) {
        case FacEvLvUpType::typeA:
            return evRateA();
        case FacEvLvUpType::typeB:
            return evRateB();
    }
    ThrowType(type);
}

}  // namespace Tessary::Table
