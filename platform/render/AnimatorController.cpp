/*
 * Finds a state's index by exact name; with duplicate names the first one wins.
 */
#include "platform/render/AnimatorController.h"

namespace platform {

int AnimatorController::IndexOf(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace platform
