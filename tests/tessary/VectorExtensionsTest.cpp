/*
 * Checks small helpers for vectors and transforms: changed copies, a radius taken from a 2D
 * collider, and placing a child under a parent. The copy test is plain arithmetic, while the tests
 * with game objects first create a local Engine for those objects to live in. Expected numbers are
 * chosen so that scale and offset each leave a visible mark on the result.
 */
#include <gtest/gtest.h>

#include "Tessary/Util/TransformExtensions.h"
#include "Tessary/Util/Vector2Extensions.h"
#include "Tessary/Util/Vector3Extensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"

using platform::Vector2;
using platform::Vector3;
using Tessary::TransformExtensions;
using Tessary::Vector2Extensions;
using Tessary::Vector3Extensions;

namespace {

// Compares by component with a small tolerance, since a normalized value such as 0.6 has no exact
// float form.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST(VectorExtensionsTest, ChangedCopies) {
    const Vector3 v(1, 2, 3);
    ExpectNear(Vector3Extensions::AddY(v, 5), Vector3(1, 7, 3));
    ExpectNear(Vector3Extensions::SetZ(v, 0), Vector3(1, 2, 0));
    ExpectNear(Vector3Extensions::ToXZ(v), Vector3(1, 0, 3));
    ExpectNear(v, Vector3(1, 2, 3));
    // With x and y both 0 there is no direction, and the result is zero rather than NaN from
    // dividing by a zero length.
    ExpectNear(Vector3Extensions::NormalizeXY(Vector3(0, 0, 5)), Vector3(0, 0, 0));
    // z is dropped before the length is taken: 3 and 4 give 5, hence 3/5 and 4/5.
    ExpectNear(Vector3Extensions::NormalizeXY(Vector3(3, 4, 9)), Vector3(0.6f, 0.8f, 0));
    const Vector2 w = Vector2Extensions::SetX(Vector2Extensions::AddY(Vector2(1, 1), 2), 5);
    EXPECT_FLOAT_EQ(w.x, 5);
    EXPECT_FLOAT_EQ(w.y, 3);
}

TEST(VectorExtensionsTest, RadiusOfColliders) {
    platform::Engine engine;
    EXPECT_EQ(Vector3Extensions::Radius(nullptr), 0.0f);

    auto* ball = platform::GameObject::Create("Ball");
    ball->transform()->localScale(Vector3(2, 1, 1));
    auto* circle = ball->AddComponent<platform::CircleCollider2D>();
    // Scaled by x: 0.5 * 2 is 1.
    circle->radius(0.5f);
    EXPECT_FLOAT_EQ(Vector3Extensions::Radius(circle), 1.0f);

    // Other shapes: half the larger of the world extents along x and z, times the world x scale.
    auto* crate = platform::GameObject::Create("Crate");
    crate->transform()->localScale(Vector3(2, 1, 1));
    auto* box = crate->AddComponent<platform::BoxCollider2D>();
    // A width of 3 at x scale 2 spans 6, so the x extent is 3. Half of that times the scale of 2
    // is 3 again; the height of 8 plays no part.
    box->size(Vector2(3, 8));
    EXPECT_FLOAT_EQ(box->bounds().extents.x, 3.0f);
    EXPECT_FLOAT_EQ(Vector3Extensions::Radius(box), 3.0f);
}

TEST(TransformExtensionsTest, IdentityPlacesUnderTheParent) {
    platform::Engine engine;
    auto* root = platform::GameObject::Create("Root");
    root->transform()->position(Vector3(10, 0, 0));
    root->transform()->localScale(Vector3(2, 2, 2));
    auto* child = platform::GameObject::Create("Child");
    child->transform()->localScale(Vector3(5, 5, 5));

    // The position is in world space, so the root's offset of 10 does not shift it.
    TransformExtensions::Identity(child->transform(), root->transform(), Vector3(1, 2, 3));
    EXPECT_EQ(child->transform()->parent(), root->transform());
    ExpectNear(child->transform()->position(), Vector3(1, 2, 3));
    ExpectNear(child->transform()->localScale(), Vector3(1, 1, 1));

    // Here the position is local, so the root's scale and offset apply: 10 + 1 * 2 is 12.
    TransformExtensions::IdentityLocal(child->transform(), root->transform(), Vector3(1, 0, 0));
    ExpectNear(child->transform()->localPosition(), Vector3(1, 0, 0));
    ExpectNear(child->transform()->position(), Vector3(12, 0, 0));
    EXPECT_FALSE(TransformExtensions::IsRectTransform(child->transform()));
}
