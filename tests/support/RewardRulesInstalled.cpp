// Built into the game's test programs: the reward rules the program installs at start-up, installed once for the
// whole run. They hold no state, so they outlive every test's reset; a test that takes them away puts them back.
#include <memory>

#include "kinds/RewardInfo.h"
#include "rules/RewardRules.h"

namespace {

const bool rewardRulesInstalled = [] {
    RewardInfo::rules(std::make_shared<RewardRules>());
    return true;
}();

}  // namespace
