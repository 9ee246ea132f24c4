/*
 * Maps an AnimKind to the animation-name column of a skeleton row.
 */
#include "tables/TableSpineData.h"

#include <stdexcept>

namespace Tessary::Table {

const std::string& TableSpineData::GetAnimName(AnimKind animkind) const {
    switch (animkind) {
        case AnimKind::idle:
            return idle();
        case AnimKind::attack:
            return attack();
        case AnimKind::attack_critical:
            return attack_critical();
        case AnimKind::move:
            return move();
        case AnimKind::ready:
            return ready();
        case AnimKind::action:
            return action();
        case AnimKind::hit:
            return hit();
    }
    // The switch has no default, which lets a compiler warn about an enumerator without a case; at
    // run time such a value ends here.
    throw std::out_of_range("animkind");
}

}  // namespace Tessary::Table
