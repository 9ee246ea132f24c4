/*
 * Loads sprites by name from a JSON manifest and checks their rectangles, textures, borders and
 * placeholder looks, along with the errors logged for bad entries. Manifest registers the JSON as
 * a text asset, and the following LoadSprite calls read it from the resource registry. Faults come
 * in two kinds: a missing texture or bad size leaves no sprite, while a bad look value or picture
 * is logged and the sprite still loads. The last test covers reading and writing texture pixels
 * and needs no manifest.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"

using platform::Resources;
using platform::Sprite;
using platform::SpriteManifest;
using platform::Texture2D;

namespace {

// Holds no engine, since loading sprites does not need one; the test that places a renderer makes
// its own.
class SpriteManifestTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::ResetAll(); }
    void TearDown() override { Resources::ResetAll(); }
    // Call it before the first load of a test; the registry was emptied in SetUp.
    static void Manifest(const char* json) {
        Resources::Add<platform::TextAsset>(SpriteManifest::ASSET,
                                            std::make_unique<platform::TextAsset>("SpriteManifest", json));
    }
};

}  // namespace

TEST_F(SpriteManifestTest, SpritesAreNamedEntriesOfTheManifest) {
    Manifest(R"({"textures": {"Atlas/UI": {"width": 256, "height": 128}},
                 "sprites": {"UI/Icon_Gem": {"texture": "Atlas/UI", "rect": [64, 0, 32, 32], "pivot": [0.5, 0]},
                             "UI/Panel": {"width": 300, "height": 120, "pixelsPerUnit": 50}}})");
    Sprite* gem = SpriteManifest::LoadSprite("UI/Icon_Gem");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->name(), "Icon_Gem");
    EXPECT_EQ(gem->rect(), platform::Rect(64, 0, 32, 32));
    // The sprite shares the atlas texture that a direct load gives, rather than having one of its
    // own.
    EXPECT_EQ(gem->texture(), Resources::Load<Texture2D>("Atlas/UI"));
    EXPECT_EQ(gem->texture()->width(), 256);

    // A sprite without an atlas has a texture of its own size.
    Sprite* panel = Resources::Load<Sprite>("UI/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->texture()->width(), 300);
    EXPECT_EQ(panel->rect(), platform::Rect(0, 0, 300, 120));
    // Loading by folder finds both sprites under UI.
    EXPECT_EQ(Resources::LoadAll<Sprite>("UI").size(), 2u);
    EXPECT_EQ(Resources::Load<Sprite>("UI/Missing"), nullptr);

    // A renderer's bounds are the sprite's size in world units around its pivot.
    platform::Engine engine;
    auto* renderer = platform::GameObject::Create("Panel")->AddComponent<platform::SpriteRenderer>();
    renderer->sprite(panel);
    renderer->transform()->position(platform::Vector3(1, 1, 0));
    // 300 by 120 pixels at 50 pixels per unit give 6 by 2.4 units. No pivot was given and the
    // bounds are centred on the position, so the default pivot is the middle.
    EXPECT_EQ(renderer->bounds().size(), platform::Vector3(6, 2.4f, 0));
    EXPECT_EQ(renderer->bounds().center, platform::Vector3(1, 1, 0));
}

TEST_F(SpriteManifestTest, BrokenEntriesAreLoggedAndAnswerNothing) {
    Manifest(R"({"sprites": {"UI/Lost": {"texture": "Atlas/None"}, "UI/Bad": {"width": "wide", "height": 1}}})");
    platform::LogCapture log;
    EXPECT_EQ(SpriteManifest::LoadSprite("UI/Lost"), nullptr);
    // The error names the texture that could not be found, not just the sprite asking for it.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Atlas/None"));
    EXPECT_EQ(SpriteManifest::LoadSprite("UI/Bad"), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "UI/Bad"));
}

TEST_F(SpriteManifestTest, EntriesCarryTheirPlaceholderLook) {
    Manifest(R"({"sprites": {"Junk/Car": {"width": 200, "height": 100, "shape": "circle", "color": "#ff800080",
                                          "label": "Car", "border": [20, 10, 24, 30]},
                             "UI/Plain": {"width": 10, "height": 10},
                             "UI/Odd": {"width": 10, "height": 10, "shape": "star", "color": "orange"}}})");
    platform::LogCapture log;
    const Sprite* car = SpriteManifest::LoadSprite("Junk/Car");
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(car->look());
    EXPECT_EQ(car->look()->shape, platform::SpriteLook::Shape::Circle);
    // Read as red, green, blue, alpha: ff is 255, 80 is 128, 00 is 0, and the last 80 is an alpha
    // of 128.
    EXPECT_EQ(car->look()->color, platform::Color(1.0f, 128 / 255.0f, 0.0f, 128 / 255.0f));
    EXPECT_EQ(car->look()->label, "Car");
    // The four border numbers are in the order left, bottom, right, top.
    EXPECT_EQ(car->border().left, 20.0f);
    EXPECT_EQ(car->border().bottom, 10.0f);
    EXPECT_EQ(car->border().right, 24.0f);
    EXPECT_EQ(car->border().top, 30.0f);

    const Sprite* plain = SpriteManifest::LoadSprite("UI/Plain");
    ASSERT_TRUE(plain && plain->look());
    EXPECT_EQ(plain->look()->shape, platform::SpriteLook::Shape::Box);
    EXPECT_EQ(plain->look()->color, platform::Color::white());
    EXPECT_TRUE(plain->border().empty());
    // Leaving out the shape, colour, label or border is no error. This has to stand before the
    // next load, which does log.
    EXPECT_TRUE(log.Lines().empty());

    // Bad look values are logged; the sprite still loads and draws as a white box.
    const Sprite* odd = SpriteManifest::LoadSprite("UI/Odd");
    ASSERT_TRUE(odd && odd->look());
    EXPECT_EQ(odd->look()->shape, platform::SpriteLook::Shape::Box);
    EXPECT_EQ(odd->look()->color, platform::Color::white());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "star"));
    // The message for the colour "orange" states the expected form.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "#RRGGBB"));
}

// A picture is read whole with its defaults filled in; a bad one is logged and left out, and the sprite still loads
// with its shape.
TEST_F(SpriteManifestTest, EntriesCarryTheirPictureOrLogWhyNot) {
    Manifest(R"({"sprites": {
        "Junk/Car": {"width": 180, "height": 120, "picture": {"emoji": "🚗", "size": 0.8, "at": [0.5, 0.4],
                                                              "tint": "#3A78E0", "mirrored": true, "onShape": true}},
        "Junk/Plain": {"width": 10, "height": 10, "picture": {"emoji": "🔩"}},
        "Bad/NoEmoji": {"width": 10, "height": 10, "picture": {"size": 1}},
        "Bad/Size": {"width": 10, "height": 10, "picture": {"emoji": "🔩", "size": 0}},
        "Bad/At": {"width": 10, "height": 10, "picture": {"emoji": "🔩", "at": [1]}},
        "Bad/Tint": {"width": 10, "height": 10, "picture": {"emoji": "🔩", "tint": "blue"}},
        "Bad/Flag": {"width": 10, "height": 10, "picture": {"emoji": "🔩", "mirrored": "yes"}},
        "Bad/Text": {"width": 10, "height": 10, "picture": "🔩"}}})");
    platform::LogCapture log;
    const Sprite* car = SpriteManifest::LoadSprite("Junk/Car");
    ASSERT_TRUE(car && car->look() && car->look()->picture);
    const platform::SpritePicture& p = *car->look()->picture;
    EXPECT_EQ(p.emoji, "🚗");
    EXPECT_EQ(p.size, 0.8f);
    EXPECT_EQ(p.at, platform::Vector2(0.5f, 0.4f));
    // The tint goes through the same colour parser as the look's colour.
    EXPECT_EQ(p.tint, platform::SpriteLook::ParseColor("#3A78E0"));
    EXPECT_TRUE(p.mirrored);
    EXPECT_TRUE(p.onShape);
    const Sprite* plain = SpriteManifest::LoadSprite("Junk/Plain");
    ASSERT_TRUE(plain && plain->look() && plain->look()->picture);
    // What the entry leaves out is filled in: a size of 0.9, the centre as its place, no tint and
    // both flags off.
    EXPECT_EQ(plain->look()->picture->size, 0.9f);
    EXPECT_EQ(plain->look()->picture->at, platform::Vector2(0.5f, 0.5f));
    EXPECT_FALSE(plain->look()->picture->tint);
    EXPECT_FALSE(plain->look()->picture->mirrored || plain->look()->picture->onShape);
    EXPECT_TRUE(log.Lines().empty());

    // Each entry has one fault: no emoji, a size of 0, one coordinate instead of two, a colour
    // name, a string for a flag, and a string where an object belongs.
    for (const char* bad : {"Bad/NoEmoji", "Bad/Size", "Bad/At", "Bad/Tint", "Bad/Flag", "Bad/Text"}) {
        // Adds the entry's name to a failure message, since the checks below are the same for all
        // six.
        SCOPED_TRACE(bad);
        const Sprite* sprite = SpriteManifest::LoadSprite(bad);
        ASSERT_TRUE(sprite && sprite->look());
        EXPECT_FALSE(sprite->look()->picture);
        // One capture serves the whole loop, so the search is for the entry's own name; a plain
        // error count would not tell them apart.
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, bad));
    }
}

TEST(Texture2DTest, PixelsStayClearUntilWrittenAndBlocksStayInside) {
    Texture2D texture("T", 4, 2);
    EXPECT_EQ(texture.GetPixel(1, 1), platform::Color::clear());
    // The block covers columns 2 to 4 of a texture 4 wide. Column 4 is dropped, but the colour
    // list still has to hold 3 x 2 = 6 entries.
    texture.SetPixels(2, 0, 3, 2, std::vector<platform::Color>(6, platform::Color::red()));
    EXPECT_EQ(texture.GetPixel(3, 1), platform::Color::red());
    EXPECT_EQ(texture.GetPixel(1, 0), platform::Color::clear());
    // The answer keeps the requested size of two pixels, with clear standing in for the one at
    // column 4.
    const auto block = texture.GetPixels(3, 0, 2, 1);  // the second pixel lies outside
    EXPECT_EQ(block, (std::vector<platform::Color>{platform::Color::red(), platform::Color::clear()}));
}
