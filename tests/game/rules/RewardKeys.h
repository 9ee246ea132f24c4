#pragma once

#include <string>
#include <vector>

#include "rules/RewardInfo.h"

namespace testsupport {

// A reward list as "key=amount" lines, in its order, so a test compares it with one expectation.
inline std::vector<std::string> RewardKeys(const std::vector<RewardInfo>& list) {
    std::vector<std::string> out;
    for (const auto& info : list) out.push_back(info.key + "=" + info.amount.ToString());
    return out;
}

}  // namespace testsupport
