/*
 * Answers point queries by walking Physics2DWorld's colliders in list order and keeping those that
 * pass InQuery and hold the point; gravity is handed on to Physics2DBodies. The single-hit query
 * returns the first match in that order, whatever its depth, while RaycastAll sorts its hits by
 * depth.
 */
#include "platform/physics2d/Physics2D.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2DBodies.h"
#include "platform/physics2d/Physics2DWorld.h"

namespace platform {
namespace {

bool InQuery(const Collider2D* collider, int layerMask) {
    const GameObject* go = collider->gameObject();
    if (!collider->enabled() || !go || !go->activeInHierarchy()) return false;
    const int layer = go->layer();
    // The range check comes before the shift, which needs a bit number that fits an int. With
    // layerMask 5 (bits 0 and 2), layers 0 and 2 pass and layer 1 does not.
    return layer >= 0 && layer <= 31 && (layerMask & (1 << layer));
}

}  // namespace

Vector2 Physics2D::gravity() { return Physics2DBodies::gravity(); }

void Physics2D::gravity(Vector2 value) { Physics2DBodies::gravity(value); }

void Physics2D::OverlapPointAll(Vector2 worldPoint, std::vector<Collider2D*>& hits, int layerMask) {
    hits.clear();
    for (Collider2D* collider : Physics2DWorld::colliders()) {
        if (InQuery(collider, layerMask) && collider->OverlapPoint(worldPoint)) hits.push_back(collider);
    }
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint, int layerMask) {
    for (Collider2D* collider : Physics2DWorld::colliders()) {
        if (InQuery(collider, layerMask) && collider->OverlapPoint(worldPoint)) return collider;
    }
    return nullptr;
}

void Physics2D::RaycastAll(Vector2 worldPoint, std::vector<RaycastHit2D>& hits, int layerMask) {
    hits.clear();
    for (Collider2D* collider : Physics2DWorld::colliders()) {
        if (InQuery(collider, layerMask) && collider->OverlapPoint(worldPoint)) hits.push_back({collider, worldPoint});
    }
    // Stable: equal depths keep creation order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.collider->transform()->position().z < b.collider->transform()->position().z;
    });
}

}  // namespace platform
