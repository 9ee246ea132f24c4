/*
 * Tests a name by its hash, not its text; an info without a state matches nothing.
 */
#include "platform/render/AnimatorStateInfo.h"

#include "platform/render/Animator.h"

namespace platform {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return shortNameHash != 0 && (hash == shortNameHash || hash == fullPathHash);
}

}  // namespace platform
