#include "platform/physics2d/Physics2D.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics2d/Collider2D.h"

namespace platform {

void Physics2D::OverlapPointAll(Vector2 worldPoint, std::vector<Collider2D*>& hits, int layerMask) {
    hits.clear();
    std::vector<Component*> found;
    Engine::Get().FindAllComponents([](const Component* c) { return dynamic_cast<const Collider2D*>(c) != nullptr; },
                                    false, found);
    for (Component* c : found) {
        auto* collider = static_cast<Collider2D*>(c);
        const int layer = collider->gameObject()->layer();
        if (!collider->enabled() || layer < 0 || layer > 31 || !(layerMask & (1 << layer))) continue;
        if (collider->OverlapPoint(worldPoint)) hits.push_back(collider);
    }
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint, int layerMask) {
    std::vector<Collider2D*> hits;
    OverlapPointAll(worldPoint, hits, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace platform
