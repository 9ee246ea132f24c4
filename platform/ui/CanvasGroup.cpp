/*
 * Answers an object's effective opacity and pointer settings by walking up from it to the root and
 * combining the enabled groups met.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace platform {

namespace {

template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const Transform* t = object.transform(); t != nullptr; t = t->parent()) {
        // One group an object: the lookup allocates nothing, as the hit test runs every frame.
        const CanvasGroup* group = t->gameObject()->GetComponent<CanvasGroup>();
        // A disabled group is passed over without ending the walk, so groups above it still count.
        if (group != nullptr && group->enabled()) visit(*group);
    }
}

}  // namespace

float CanvasGroup::AlphaOf(const GameObject& object) {
    // With no groups this stays 1; two nested groups of 0.5 give 0.25.
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable(); });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts(); });
    return on;
}

}  // namespace platform
