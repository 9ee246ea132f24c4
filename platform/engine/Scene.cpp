/*
 * Turns a scene's root transforms into their game objects, in root order, as a fresh list.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Transform.h"

namespace platform {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (Transform* t : roots_) out.push_back(t->gameObject());
    return out;
}

}  // namespace platform
