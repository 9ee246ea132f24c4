/*
 * Maps a big-number currency kind to its reward key. Packer variants share the key of the plain
 * currency, so callers cannot tell the two apart from the result.
 */
#include "tables/BigsetReward.h"

#include <stdexcept>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Util/EnumTraits.h"

namespace UserData {

std::optional<std::string> BigsetEx::ToReward(BigsetKind kind) {
    switch (kind) {
        case BigsetKind::Money:
        case BigsetKind::PackerMoney:
            return "Reward_Bigset_Money";
        case BigsetKind::Gold:
        case BigsetKind::PackerGold:
            return "Reward_Bigset_Gold";
        case BigsetKind::Diamond:
        case BigsetKind::PackerDia:
            return "Reward_Bigset_Diamond";
        case BigsetKind::Star:
        case BigsetKind::PackerStar:
            return "Reward_Bigset_Star";
        case BigsetKind::NONE:
        case BigsetKind::MAX:
            LogEx::W(Log::to, "Wrong Kind Convert To Reward {0}", Tessary::EnumToString(kind));
            return std::nullopt;
    }
    // With no default label, a value from outside the enumerators drops through the switch to here
    // and throws.
    throw std::out_of_range("kind");
}

}  // namespace UserData
