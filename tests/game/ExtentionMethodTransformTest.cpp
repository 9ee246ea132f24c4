/*
 * Exercises the static helpers that read and change transforms, buttons, renderers, materials and
 * sprites, each against a small scene built by hand. The fixture starts from a fresh engine, and
 * its Make hangs a named object under an optional parent. Within a test the steps build on each
 * other: positions, parents and markers set early are what the later expectations read, so moving
 * a line changes the numbers after it.
 */
#include <gtest/gtest.h>

#include "core/ExtentionMethodTransform.h"
#include "core/ExtentionMethodUI.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngineTest.h"

using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

namespace {

class ExtentionMethodTransformTest : public testsupport::FreshEngineTest {
protected:
    static GameObject* Make(const char* name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent ? parent->transform() : nullptr);
    }
};

struct Marker : platform::Component {};

}  // namespace

// The name exists twice, once two levels down under A and once directly under the root. A walk by
// levels would meet the shallow one first, while pre-order finishes A's whole branch before it
// reaches the later sibling.
TEST_F(ExtentionMethodTransformTest, FindInChildTestsItselfFirstThenPreOrder) {
    GameObject* root = Make("Item");
    EXPECT_EQ(ExtentionMethod::FindInChild(root->transform(), "Item"), root->transform());
    GameObject* a = Make("A", root);
    GameObject* deep = Make("Name", Make("A1", a));
    Make("Name", root);  // a later sibling of A
    EXPECT_EQ(ExtentionMethod::FindInChild(root->transform(), "Name"), deep->transform());
    EXPECT_EQ(ExtentionMethod::FindInChild(root->transform(), "None"), nullptr);
}

TEST_F(ExtentionMethodTransformTest, CoordinatesFlipsAndReparenting) {
    GameObject* parent = Make("Parent");
    parent->transform()->position(Vector3(10, 0, 0));
    GameObject* child = Make("Child", parent);
    ExtentionMethod::SetX(child->transform(), 3);
    EXPECT_EQ(child->transform()->position(), Vector3(3, 0, 0));
    ExtentionMethod::SetLY(child->transform(), 2);
    // The world x of 3 under a parent at 10 is a local x of 3 - 10 = -7, and SetLY leaves it alone
    // while it writes y.
    EXPECT_EQ(child->transform()->localPosition(), Vector3(-7, 2, 0));
    ExtentionMethod::FlipScaleX(child->transform());
    EXPECT_EQ(child->transform()->localScale(), Vector3(-1, 1, 1));
    EXPECT_FLOAT_EQ(ExtentionMethod::GetDistanceX(child->transform(), 0), 3.0f);
    // The child stands at 3 and the parent at 10, so true goes with the second transform lying to
    // the right of the first.
    EXPECT_TRUE(ExtentionMethod::IsRight(child->transform(), parent->transform()));

    // Flipping twice from no rotation: a half turn, then no rotation.
    GameObject* unit = Make("Unit");
    ExtentionMethod::FlipRotation(unit->transform());
    EXPECT_EQ(unit->transform()->rotation(), Quaternion::Euler(0, 180, 0));
    ExtentionMethod::FlipRotation(unit->transform());
    EXPECT_EQ(unit->transform()->rotation(), Quaternion::identity());
    ExtentionMethod::SetEulerAnglesZ(unit->transform(), 30);
    EXPECT_NEAR(unit->transform()->eulerAngles().z, 30.0f, 1e-3f);

    auto* marker = ExtentionMethod::SetParentTm<Marker>(unit->transform(), parent->transform());
    // The unit stood at the world origin; it now shares the parent's 10, so this reparenting
    // resets its place instead of keeping its world position.
    EXPECT_EQ(unit->transform()->position(), Vector3(10, 0, 0));
    EXPECT_EQ(ExtentionMethod::SetParentTm<Marker>(unit->transform(), parent->transform())->gameObject(), unit);
    EXPECT_EQ(unit->GetComponents<Marker>().size(), 2u);  // added whether or not it had one
    // With two markers on the unit the first one wins, the one the earlier call returned.
    EXPECT_EQ(ExtentionMethod::GetSmartComponent<Marker>(unit), marker);
    GameObject* leaf = Make("Leaf", unit);
    EXPECT_EQ(ExtentionMethod::GetSelfOrParentComponent<Marker>(leaf->transform()), marker);

    ExtentionMethod::SetActiveSelf(leaf, true);  // already so: nothing changes
    EXPECT_TRUE(leaf->activeSelf());
    ExtentionMethod::SetActiveSelf(leaf, false);
    EXPECT_FALSE(leaf->activeSelf());
}

TEST_F(ExtentionMethodTransformTest, ExpandAnchorSizeStretchesOverTheParent) {
    auto* parent = GameObject::CreateWith<platform::RectTransform>("Panel");
    auto* child = GameObject::CreateWith<platform::RectTransform>("Fill", parent->transform());
    auto* panel = static_cast<platform::RectTransform*>(parent->transform());
    auto* rt = static_cast<platform::RectTransform*>(child->transform());
    panel->sizeDelta({300, 200});
    ExtentionMethod::ExpandAnchorSize(rt);
    EXPECT_EQ(rt->rect().size(), platform::Vector2(300, 200));
    EXPECT_EQ(rt->anchorMax(), platform::Vector2(1, 1));
}

TEST_F(ExtentionMethodTransformTest, ButtonColoursAlphasAndSpriteTextures) {
    auto* button = Make("Ok")->AddComponent<platform::Button>();
    platform::ColorBlock block = button->colors();
    // The multiplier is set first so that a setter which rebuilt the block, in place of changing
    // one colour in it, would be caught below.
    block.colorMultiplier = 2.0f;
    button->colors(block);
    ExtentionMethod::SetPressedColor(button, platform::Color::red());
    EXPECT_EQ(button->colors().pressedColor, platform::Color::red());
    EXPECT_EQ(button->colors().normalColor, block.normalColor);
    EXPECT_FLOAT_EQ(button->colors().colorMultiplier, 2.0f);

    auto* renderer = Make("Sprite")->AddComponent<platform::SpriteRenderer>();
    ExtentionMethod::SetAlpha(renderer, 0.5f);
    EXPECT_EQ(renderer->color(), platform::Color(1, 1, 1, 0.5f));
    platform::Material material;
    ExtentionMethod::SetAlpha(&material, 0.0f);
    EXPECT_EQ(material.color(), platform::Color(1, 1, 1, 0));

    platform::Texture2D atlas("Atlas", 8, 4);
    atlas.SetPixel(5, 1, platform::Color::blue());
    const platform::Sprite whole("Whole", &atlas, platform::Rect(0, 0, 8, 4));
    // The sprite covers the whole 8 by 4 texture. The atlas lives on the stack, so the handle
    // returned here must not delete it.
    EXPECT_EQ(ExtentionMethod::TextureFromSprite(&whole).get(), &atlas);  // shared, not copied
    const platform::Sprite part("Part", &atlas, platform::Rect(4, 0, 2, 2));
    const auto cut = ExtentionMethod::TextureFromSprite(&part);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->width(), 2);
    // The part begins at (4, 0), so the atlas pixel (5, 1) becomes (5 - 4, 1 - 0) = (1, 1) in the
    // cut.
    EXPECT_EQ(cut->GetPixel(1, 1), platform::Color::blue());
    EXPECT_EQ(cut->applyCount(), 1);
    EXPECT_EQ(ExtentionMethod::TextureFromSprite(nullptr), nullptr);
}
