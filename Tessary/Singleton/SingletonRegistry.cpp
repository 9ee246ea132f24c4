#include "Tessary/Singleton/SingletonRegistry.h"

#include <algorithm>
#include <vector>

namespace Tessary {

namespace {

std::vector<SingletonRegistry::ResetHook>& Hooks() {
    static std::vector<SingletonRegistry::ResetHook> hooks;
    return hooks;
}

}  // namespace

void SingletonRegistry::Enrol(ResetHook hook) {
    if (hook == nullptr) return;
    auto& hooks = Hooks();
    if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

void SingletonRegistry::ResetAll() {
    // A copy, since a reset may enrol further types (a destructor that reaches another singleton).
    const std::vector<ResetHook> hooks = Hooks();
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
}

}  // namespace Tessary
