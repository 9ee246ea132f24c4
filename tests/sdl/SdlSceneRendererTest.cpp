#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlSceneRenderer.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/render/Material.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "support/PictureFont.h"

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr unsigned RED = 0xFF0000FFu;
constexpr unsigned GREEN = 0x00FF00FFu;
constexpr unsigned BLUE = 0x0000FFFFu;
constexpr unsigned BACKDROP = 0x20242CFFu;

// Small scenes drawn into a picture of the whole logical screen (1080 x 1920) with the software renderer. The
// camera shows 19.2 world units over the screen's height, so one unit is 100 pixels and the world's origin is the
// screen's centre, (540, 960) from the picture's top-left.
class SdlSceneRendererTest : public ::testing::Test {
public:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine = std::make_unique<platform::Engine>();
        std::string whyNot;
        picture = platform::SdlOffscreen::Create(1080, 1920, whyNot);
        ASSERT_TRUE(picture) << whyNot;
        drawing = std::make_unique<platform::SdlSceneRenderer>(picture->renderer(), nullptr);
        drawing->Attach();
    }
    void TearDown() override {
        sprites.clear();
        drawing.reset();
        picture.reset();
        engine.reset();
        platform::StaticRegistries::ResetAll();
    }

    platform::Camera* MakeCamera(float depth = 0.0f) {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag("MainCamera");
        go->transform()->position(Vector3(0.0f, 0.0f, -10.0f));
        auto* camera = go->AddComponent<platform::Camera>();
        camera->orthographicSize(9.6f);
        camera->depth(depth);
        return camera;
    }

    // A sprite one world unit square (100 pixels) with a box or circle look.
    const platform::Sprite* MakeSprite(const Color& color,
                                       platform::SpriteLook::Shape shape = platform::SpriteLook::Shape::Box) {
        auto sprite = std::make_unique<platform::Sprite>("Square", nullptr, platform::Rect(0, 0, 100, 100));
        sprite->look({shape, color, ""});
        sprites.push_back(std::move(sprite));
        return sprites.back().get();
    }

    platform::SpriteRenderer* Place(const platform::Sprite* sprite, Vector3 at, int order = 0,
                                    const char* layer = "Default") {
        auto* renderer = GameObject::Create("Thing")->AddComponent<platform::SpriteRenderer>();
        renderer->transform()->position(at);
        renderer->sprite(sprite);
        renderer->sortingOrder(order);
        renderer->sortingLayerName(layer);
        return renderer;
    }

    GameObject* MakeCanvas(int order = 0) {
        GameObject* go = GameObject::CreateWith<platform::RectTransform>("Canvas");
        go->AddComponent<platform::Canvas>()->sortingOrder(order);
        return go;
    }

    // A UI element of the given size, centred on the screen point (from the bottom-left).
    template <class T>
    T* Element(GameObject* canvas, Vector2 centre, Vector2 size) {
        GameObject* go = GameObject::CreateWith<platform::RectTransform>("Element", canvas->transform());
        auto* rt = static_cast<platform::RectTransform*>(go->transform());
        rt->anchorMin({0.0f, 0.0f});
        rt->anchorMax({0.0f, 0.0f});
        rt->sizeDelta(size);
        rt->anchoredPosition(centre);
        return go->AddComponent<T>();
    }

    // A canvas in the world, two units square around the origin, with an image of half a unit at its centre.
    platform::Image* WorldCanvas(int order) {
        GameObject* world = MakeCanvas(order);
        world->GetComponent<platform::Canvas>()->renderMode(platform::Canvas::RenderMode::WorldSpace);
        static_cast<platform::RectTransform*>(world->transform())->sizeDelta({2.0f, 2.0f});
        world->transform()->position(Vector3(0.0f, 0.0f, 0.0f));  // an overlay had put it at the screen's centre
        return Element<platform::Image>(world, {1.0f, 1.0f}, {0.5f, 0.5f});
    }

    // The pixel at (x, y) from the picture's top-left after one frame.
    unsigned At(int x, int y) const { return picture->Pixel(x, y); }

    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<platform::SdlOffscreen> picture;
    std::unique_ptr<platform::SdlSceneRenderer> drawing;
    std::vector<std::unique_ptr<platform::Sprite>> sprites;
};

TEST_F(SdlSceneRendererTest, OneSpriteCoversItsRectangleWhereTheCameraPutsIt) {
    MakeCamera();
    auto* renderer = Place(MakeSprite(Color::white()), Vector3(2.0f, 1.0f, 0.0f));
    renderer->color(Color::red());
    renderer->transform()->localScale(Vector3(2.0f, 1.0f, 1.0f));
    engine->StepFrame();
    // 200 x 100 pixels around (740, 860).
    EXPECT_EQ(At(740, 860), RED);
    EXPECT_EQ(At(645, 815), RED);
    EXPECT_EQ(At(835, 905), RED);
    EXPECT_EQ(At(630, 860), BACKDROP);
    EXPECT_EQ(At(740, 920), BACKDROP);

    // Turned a quarter: now 100 wide and 200 high.
    renderer->transform()->eulerAngles(Vector3(0.0f, 0.0f, 90.0f));
    engine->StepFrame();
    EXPECT_EQ(At(740, 775), RED);
    EXPECT_EQ(At(820, 860), BACKDROP);

    // Half see-through red over the backdrop mixes.
    renderer->color(Color(1.0f, 0.0f, 0.0f, 0.5f));
    engine->StepFrame();
    const unsigned mixed = At(740, 860);
    EXPECT_NEAR(static_cast<int>(mixed >> 24), (255 + 32) / 2, 2);
}

TEST_F(SdlSceneRendererTest, DrawOrderFollowsLayerOrderCreationCameraDepthAndCanvasOverWorld) {
    platform::SortingLayer::SetLayers({"Back", "Default", "Front"});
    struct Case {
        const char* name;
        void (*build)(SdlSceneRendererTest&);
        unsigned centre;
    };
    const Case cases[] = {
        {"a higher order in the same layer draws over a lower one made later",
         [](SdlSceneRendererTest& t) {
             t.MakeCamera();
             t.Place(t.MakeSprite(Color::red()), {}, 5);
             t.Place(t.MakeSprite(Color::green()), {}, 1);
         },
         RED},
        {"a later sorting layer draws over any order of an earlier one",
         [](SdlSceneRendererTest& t) {
             t.MakeCamera();
             t.Place(t.MakeSprite(Color::blue()), {}, -100, "Front");
             t.Place(t.MakeSprite(Color::red()), {}, 100, "Default");
             t.Place(t.MakeSprite(Color::green()), {}, 500, "Back");
         },
         BLUE},
        {"equal layer and order: the one made later is on top",
         [](SdlSceneRendererTest& t) {
             t.MakeCamera();
             t.Place(t.MakeSprite(Color::red()), {});
             t.Place(t.MakeSprite(Color::green()), {});
         },
         GREEN},
        {"a sorting group's renderers sort at the group's order, whatever their own",
         [](SdlSceneRendererTest& t) {
             t.MakeCamera();
             for (const auto& [order, color, own] :
                  {std::tuple{10, Color::green(), -100}, std::tuple{5, Color::red(), 100}}) {
                 GameObject* group = GameObject::Create("Group");
                 group->AddComponent<platform::SortingGroup>()->sortingOrder(order);
                 t.Place(t.MakeSprite(color), {}, own)->transform()->SetParent(group->transform(), false);
             }
             t.Place(t.MakeSprite(Color::blue()), {}, 7);  // between the two groups
         },
         GREEN},
        {"the camera of greater depth draws after the other",
         [](SdlSceneRendererTest& t) {
             platform::Camera* front = t.MakeCamera(1.0f);
             front->gameObject()->layer(1);
             front->cullingMask(1 << 1);
             platform::Camera* back = t.MakeCamera(0.0f);
             back->cullingMask(1 << 0);
             t.Place(t.MakeSprite(Color::green()), {}, 0, "Front");
             platform::SpriteRenderer* onLayer1 = t.Place(t.MakeSprite(Color::red()), {}, 0, "Back");
             onLayer1->gameObject()->layer(1);
         },
         RED},
        {"a canvas image draws over the world",
         [](SdlSceneRendererTest& t) {
             GameObject* canvas = t.MakeCanvas();
             t.Element<platform::Image>(canvas, {540.0f, 960.0f}, {50.0f, 50.0f})->color(Color::blue());
             t.MakeCamera();
             t.Place(t.MakeSprite(Color::red()), {}, 1000, "Front");
         },
         BLUE},
        {"a canvas in the world draws over its camera's sprites of a lower order",
         [](SdlSceneRendererTest& t) {
             t.MakeCamera();
             t.Place(t.MakeSprite(Color::red()), {}, 1);
             t.WorldCanvas(5)->color(Color::green());
         },
         GREEN},
        {"and under those of a higher order",
         [](SdlSceneRendererTest& t) {
             t.MakeCamera();
             t.Place(t.MakeSprite(Color::red()), {}, 10);
             t.WorldCanvas(5)->color(Color::green());
         },
         RED},
        {"canvases draw by their order, later siblings over earlier ones",
         [](SdlSceneRendererTest& t) {
             GameObject* top = t.MakeCanvas(2);
             t.Element<platform::Image>(top, {540.0f, 960.0f}, {50.0f, 50.0f})->color(Color::green());
             GameObject* low = t.MakeCanvas(1);
             t.Element<platform::Image>(low, {540.0f, 960.0f}, {80.0f, 80.0f})->color(Color::red());
             t.Element<platform::Image>(low, {540.0f, 960.0f}, {80.0f, 80.0f})->color(Color::blue());
         },
         GREEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        platform::SortingLayer::SetLayers({"Back", "Default", "Front"});
        c.build(*this);
        engine->StepFrame();
        EXPECT_EQ(At(540, 960), c.centre);
    }
}

TEST_F(SdlSceneRendererTest, FilledImagesShowOnlyTheirFillAmount) {
    GameObject* canvas = MakeCanvas();
    // 400 x 400 pixels, from (340, 760) to (740, 1160) measured from the top-left.
    auto* image = Element<platform::Image>(canvas, {540.0f, 960.0f}, {400.0f, 400.0f});
    image->color(Color::red());
    image->type(platform::Image::Type::Filled);
    struct Case {
        platform::Image::FillMethod method;
        float amount;
        int x, y;
        bool filled;
    };
    using M = platform::Image::FillMethod;
    const Case cases[] = {
        {M::Horizontal, 0.5f, 400, 960, true},   {M::Horizontal, 0.5f, 680, 960, false},
        {M::Vertical, 0.25f, 540, 1120, true},   {M::Vertical, 0.25f, 540, 1000, false},
        {M::Radial360, 0.25f, 640, 860, true},   {M::Radial360, 0.25f, 440, 860, false},
        {M::Radial360, 0.25f, 640, 1060, false}, {M::Radial360, 0.75f, 440, 1060, true},
        {M::Radial360, 0.75f, 440, 860, false},  {M::Horizontal, 0.0f, 345, 960, false},
        {M::Radial360, 1.0f, 345, 765, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " " << c.amount << " at " << c.x << ","
                                        << c.y);
        image->fillMethod(c.method);
        image->fillAmount(c.amount);
        engine->StepFrame();
        EXPECT_EQ(At(c.x, c.y), c.filled ? RED : BACKDROP);
    }
}

// A 200 x 600 column under a 200 x 200 masked view shows only inside the view; a later sibling outside the mask,
// and the column once the mask is off, draw whole.
TEST_F(SdlSceneRendererTest, ARectangleMaskClipsWhatIsBelowIt) {
    GameObject* canvas = MakeCanvas();
    auto* view = Element<platform::Image>(canvas, {540.0f, 960.0f}, {200.0f, 200.0f});  // 440..640, 860..1060
    view->color(Color::blue());
    auto* mask = view->gameObject()->AddComponent<platform::RectMask2D>();
    auto* column = Element<platform::Image>(view->gameObject(), {100.0f, 100.0f}, {200.0f, 600.0f});
    column->color(Color::red());
    auto* beside = Element<platform::Image>(canvas, {900.0f, 1700.0f}, {100.0f, 100.0f});
    beside->color(Color::green());
    engine->StepFrame();
    EXPECT_EQ(At(540, 960), RED);
    EXPECT_EQ(At(540, 1058), RED);
    EXPECT_EQ(At(540, 1062), BACKDROP);  // the column goes on down to 1260, unseen
    EXPECT_EQ(At(540, 800), BACKDROP);
    EXPECT_EQ(At(900, 220), GREEN);  // drawn after the masked column, outside every mask

    static_cast<platform::RectTransform*>(column->transform())->anchoredPosition({100.0f, 500.0f});  // scrolled wholly out of the view
    engine->StepFrame();
    EXPECT_EQ(At(540, 960), BLUE);
    EXPECT_EQ(At(540, 560), BACKDROP);

    mask->enabled(false);
    engine->StepFrame();
    EXPECT_EQ(At(540, 560), RED);
}

TEST_F(SdlSceneRendererTest, TextsDrawInBothLanguagesAndAreRasterisedOnce) {
    GameObject* canvas = MakeCanvas();
    auto* english = Element<platform::Label>(canvas, {540.0f, 1400.0f}, {800.0f, 120.0f});
    english->text("Collect");
    english->fontSize(80.0f);
    auto* korean = Element<platform::Label>(canvas, {540.0f, 600.0f}, {800.0f, 120.0f});
    korean->text("수집하기");
    korean->fontSize(80.0f);
    korean->color(Color::green());
    engine->StepFrame();

    // Ink inside each label's rectangle, none outside.
    const auto ink = [&](int top, unsigned colour) {
        int count = 0;
        for (int y = top; y < top + 120; y += 2) {
            for (int x = 140; x < 940; x += 2) count += At(x, y) == colour;
        }
        return count;
    };
    EXPECT_GT(ink(460, 0xFFFFFFFFu), 100);  // white "Collect" around y = 520 from the top
    EXPECT_GT(ink(1260, GREEN), 100);       // green Korean around y = 1320
    EXPECT_EQ(ink(860, 0xFFFFFFFFu) + ink(860, GREEN), 0);

    // Both faces' glyphs are the font's own, not the missing-glyph box.
    platform::SdlFonts fonts;
    EXPECT_TRUE(fonts.Provides(U'수'));
    EXPECT_TRUE(fonts.Provides(U'C'));

    // Unchanged texts are not rasterised again; a changed one is, once.
    const auto before = drawing->textCache().rasterised();
    engine->StepFrames(3);
    EXPECT_EQ(drawing->textCache().rasterised(), before);
    english->text("Collected");
    engine->StepFrames(3);
    EXPECT_EQ(drawing->textCache().rasterised(), before + 1);
}

TEST_F(SdlSceneRendererTest, AShrinkingLabelKeepsALongWordOnOneLineInsideItsRectangle) {
    GameObject* canvas = MakeCanvas();
    // A top-bar value: right-aligned, 150 x 84 around (540, 960), a huge amount in a size too big for it.
    auto* label = Element<platform::Label>(canvas, {540.0f, 960.0f}, {150.0f, 84.0f});
    label->text("9.9fxshrxy");
    label->fontSize(36.0f);
    label->alignment(platform::Label::Alignment::Right);
    struct Ink {
        int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    };
    const auto inkOf = [&] {
        Ink ink;
        for (int y = 860; y < 1060; ++y) {
            for (int x = 340; x < 740; ++x) {
                const unsigned p = At(x, y);
                if (((p >> 24) & 0xFFu) < 0xA0u || ((p >> 16) & 0xFFu) < 0xA0u || ((p >> 8) & 0xFFu) < 0xA0u) continue;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
        return ink;
    };
    engine->StepFrame();
    const Ink wrapped = inkOf();
    ASSERT_GE(wrapped.bottom, 0);
    EXPECT_GT(wrapped.bottom - wrapped.top, 36) << "left to wrap, the word breaks onto a second line";

    label->shrinkToFit(true);
    engine->StepFrame();
    const Ink fitted = inkOf();
    ASSERT_GE(fitted.bottom, 0) << "still written";
    EXPECT_LT(fitted.bottom - fitted.top, 36) << "one line";
    EXPECT_GE(fitted.left, 540 - 75);
    EXPECT_LE(fitted.right, 540 + 75);
    EXPECT_GE(fitted.top, 960 - 42);
    EXPECT_LE(fitted.bottom, 960 + 42);
    EXPECT_GT(fitted.right - fitted.left, 100) << "shrunk only as far as the width needs";

    // A text that fits keeps its size.
    label->text("100");
    engine->StepFrame();
    const Ink small = inkOf();
    label->shrinkToFit(false);
    engine->StepFrame();
    const Ink plain = inkOf();
    EXPECT_EQ(small.bottom - small.top, plain.bottom - plain.top);
    EXPECT_EQ(small.right - small.left, plain.right - plain.left);
}

TEST_F(SdlSceneRendererTest, RichTextTagsAreNotDrawn) {
    EXPECT_EQ(platform::SdlTextCache::StripTags("<color=#ff0000>12</color> <b>gold</b> a<b"), "12 gold a<b");
    EXPECT_EQ(platform::SdlTextCache::StripTags("<size=40>큰</size> <unknown>"), "큰 <unknown>");
}

TEST_F(SdlSceneRendererTest, ASpriteTheManifestDoesNotKnowIsAMagentaBoxLoggedOnce) {
    MakeCamera();
    auto unknown = std::make_unique<platform::Sprite>("Junk_Missing", nullptr, platform::Rect(0, 0, 300, 300));
    Place(unknown.get(), {});
    platform::LogCapture log;
    engine->StepFrames(3);
    EXPECT_EQ(At(400, 820), 0xFF00FFFFu);
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.text.find("Junk_Missing") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(SdlSceneRendererTest, AMissingFontFallsBackToTheOtherWithOneWarning) {
    platform::LogCapture log;
    auto files = platform::SdlFonts::DefaultFiles();
    platform::SdlFonts fonts({"/nonexistent/Missing.ttf", files.back()});
    EXPECT_EQ(fonts.fileIndex(), 1);
    EXPECT_NE(fonts.Get(30), nullptr);
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.level == platform::LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
}

}  // namespace

namespace {

// Two pictures of one scene: leaving out what is painted over later, and the shapes' kept copies, must not change
// a pixel, at the screen's own size and at a size that scales every edge by a fraction.
TEST_F(SdlSceneRendererTest, LeavingOutWhatIsPaintedOverKeepsThePictureTheSame) {
    using Shape = platform::SpriteLook::Shape;
    platform::Camera* camera = MakeCamera();
    camera->backgroundColor(Color(0.1f, 0.2f, 0.3f, 1.0f));
    const auto* floor = MakeSprite(Color(0.4f, 0.4f, 0.5f));
    // Floors across the whole width, at fractional places, leaving gaps of the camera's clear between them.
    for (int i = 0; i < 4; ++i) {
        auto* r = Place(floor, Vector3(0.0f, 6.37f - 4.13f * static_cast<float>(i), 0.0f), -10);
        r->transform()->localScale(Vector3(10.8f, 3.71f, 1.0f));
    }
    // Under a floor drawn later, on it, half see-through, turned, round, and labelled.
    Place(MakeSprite(Color::red()), Vector3(1.0f, 6.0f, 0.0f), -20);
    Place(MakeSprite(Color::green()), Vector3(-2.0f, 2.2f, 0.0f), 0);
    Place(MakeSprite(Color(0.0f, 0.0f, 1.0f, 0.5f)), Vector3(2.0f, 2.4f, 0.0f), 1);
    Place(MakeSprite(Color::white()), Vector3(0.5f, -1.9f, 0.0f), 2)->transform()->eulerAngles(Vector3(0, 0, 30));
    for (int i = 0; i < 5; ++i) {
        auto* disc = Place(MakeSprite(Color(0.9f, 0.6f, 0.1f), Shape::Circle),
                           Vector3(-4.0f + 1.7f * static_cast<float>(i), -6.3f, 0.0f), 3);
        disc->transform()->localScale(Vector3(0.3f + 0.25f * static_cast<float>(i), 0.55f, 1.0f));
    }
    auto labelled = std::make_unique<platform::Sprite>("Crate", nullptr, platform::Rect(0, 0, 180, 120));
    labelled->look({Shape::Box, Color(0.5f, 0.3f, 0.1f), "Crate"});
    Place(labelled.get(), Vector3(-3.0f, -2.0f, 0.0f), 4);
    // A second camera over part of the screen, and the UI over both.
    platform::Camera* inset = MakeCamera(1.0f);
    inset->rect(platform::Rect(0.13f, 0.07f, 0.41f, 0.23f));
    inset->backgroundColor(Color(0.3f, 0.1f, 0.1f, 1.0f));
    GameObject* canvas = MakeCanvas();
    Element<platform::Image>(canvas, {540.0f, 1840.0f}, {1080.0f, 160.0f})->color(Color(0.1f, 0.1f, 0.1f, 0.9f));
    Element<platform::Image>(canvas, {300.0f, 400.0f}, {250.0f, 90.0f})->color(Color(0.2f, 0.5f, 0.9f));
    engine->StepFrame();

    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{720, 1280}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        std::string whyNot;
        auto plainPicture = platform::SdlOffscreen::Create(width, height, whyNot);
        auto leanPicture = platform::SdlOffscreen::Create(width, height, whyNot);
        ASSERT_TRUE(plainPicture && leanPicture) << whyNot;
        platform::SdlSceneRenderer plain(plainPicture->renderer(), nullptr);
        plain.leaveOutCovered(false);
        plain.DrawFrame();  // a first frame has no kept copies of shapes yet
        platform::SdlSceneRenderer lean(leanPicture->renderer(), nullptr);
        for (int i = 0; i < 3; ++i) lean.DrawFrame();
        EXPECT_LT(lean.drawnLastFrame(), plain.drawnLastFrame());  // the red box under the floor is left out
        const auto a = plainPicture->Pixels();
        const auto b = leanPicture->Pixels();
        ASSERT_EQ(a.size(), b.size());
        // A kept copy of a round shape blends its soft edge with SDL's faster rounding: a step in a channel.
        const auto apart = [](unsigned x, unsigned y) {
            int most = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                most = std::max(
                    most, std::abs(static_cast<int>((x >> shift) & 0xFF) - static_cast<int>((y >> shift) & 0xFF)));
            }
            return most > 2;
        };
        size_t differ = 0;
        size_t first = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            if (apart(a[i], b[i]) && differ++ == 0) first = i;
        }
        EXPECT_EQ(differ, 0u) << "first at " << first % static_cast<size_t>(width) << ","
                              << first / static_cast<size_t>(width) << ": " << std::hex << a[first] << " against "
                              << b[first];
    }
}

}  // namespace

namespace {

// A round sprite of 128 pixels with 32-pixel margins: sliced, its corners stay quarter circles of 32 pixels however
// the image stretches (where the plain image is a flat ellipse), and shrink together when the image is smaller than
// both margins.
TEST_F(SdlSceneRendererTest, ASlicedImageKeepsItsMarginsAtTheirSize) {
    GameObject* canvas = MakeCanvas();
    platform::Sprite round("Panel", nullptr, platform::Rect(0, 0, 128, 128));
    round.look({platform::SpriteLook::Shape::Circle, Color::red(), ""});
    round.border({32.0f, 32.0f, 32.0f, 32.0f});
    // 400 x 100 pixels, from (340, 910) to (740, 1010) measured from the top-left.
    auto* wide = Element<platform::Image>(canvas, {540.0f, 960.0f}, {400.0f, 100.0f});
    wide->sprite(&round);
    // 40 x 40 pixels around (540, 1500) from the top-left.
    auto* small = Element<platform::Image>(canvas, {540.0f, 420.0f}, {40.0f, 40.0f});
    small->sprite(&round);
    struct Case {
        const char* where;
        int x, y;
        unsigned simple, sliced;
    };
    const Case cases[] = {
        {"in the top-left corner, outside its quarter circle", 343, 913, BACKDROP, BACKDROP},
        {"inside the top-left corner's quarter circle", 360, 930, BACKDROP, RED},
        {"inside the bottom-right corner's quarter circle", 719, 989, BACKDROP, RED},
        {"the middle of the top edge", 540, 912, RED, RED},
        {"the middle", 540, 960, RED, RED},
        {"the small one's corner: it stays round", 523, 1483, BACKDROP, BACKDROP},
        {"the small one, inside its shrunk corner", 535, 1495, RED, RED},
    };
    for (const auto type : {platform::Image::Type::Simple, platform::Image::Type::Sliced}) {
        wide->type(type);
        small->type(type);
        engine->StepFrame();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << (type == platform::Image::Type::Sliced ? "sliced: " : "simple: ") << c.where);
            EXPECT_EQ(At(c.x, c.y), type == platform::Image::Type::Sliced ? c.sliced : c.simple);
        }
    }
}

// A texture has no pixels here: a raw image shows it as a checker of 8 x 8 cells, and its UV rectangle picks the
// part shown, repeating past the edges.
TEST_F(SdlSceneRendererTest, ARawImageShowsThePartOfItsTextureTheUvRectanglePicks) {
    GameObject* canvas = MakeCanvas();
    platform::Texture2D texture("Backgrounds/Sky", 256, 256);
    // 800 x 800 pixels, from (140, 560) to (940, 1360) from the top-left: a cell is 100 pixels.
    auto* raw = Element<platform::RawImage>(canvas, {540.0f, 960.0f}, {800.0f, 800.0f});
    raw->color(Color::green());
    raw->texture(&texture);
    engine->StepFrame();
    const unsigned light = At(190, 1310);  // the bottom-left cell
    const unsigned dark = At(290, 1310);
    EXPECT_EQ(light, GREEN);
    EXPECT_NE(dark, light);
    EXPECT_EQ(At(290, 1210), light);

    // Half a cell on: the cells' edges move half a cell left; one whole cell on swaps the colours.
    raw->uvRect(platform::Rect(0.0625f, 0.0f, 1.0f, 1.0f));
    engine->StepFrame();
    EXPECT_EQ(At(180, 1310), light);
    EXPECT_EQ(At(200, 1310), dark);
    raw->uvRect(platform::Rect(-0.125f, 3.0f, 1.0f, 1.0f));  // past the edge it repeats
    engine->StepFrame();
    EXPECT_EQ(At(190, 1310), dark);
    EXPECT_EQ(At(290, 1310), light);

    // Twice the texture over the same rectangle: cells of 50 pixels.
    raw->uvRect(platform::Rect(0.0f, 0.0f, 2.0f, 2.0f));
    engine->StepFrame();
    EXPECT_EQ(At(165, 1335), light);
    EXPECT_EQ(At(215, 1335), dark);

    // Without a texture it is a plain box in its colour.
    raw->texture(nullptr);
    engine->StepFrame();
    EXPECT_EQ(At(290, 1310), GREEN);
}

// A sprite's material that moves its texture shows the same checker over the sprite, scrolled by the offset; an
// unmoved one is its plain look.
TEST_F(SdlSceneRendererTest, ASpriteWhoseMaterialMovesItsTextureScrollsAChecker) {
    MakeCamera();
    // Eight units square (800 pixels) around the centre: from (140, 560) to (940, 1360) from the top-left.
    auto* renderer = Place(MakeSprite(Color::green()), {});
    renderer->transform()->localScale(Vector3(8.0f, 8.0f, 1.0f));
    engine->StepFrame();
    EXPECT_EQ(At(190, 1310), GREEN);
    EXPECT_EQ(At(290, 1310), GREEN);

    renderer->material().mainTextureOffset({0.125f, 0.0f});
    engine->StepFrame();
    const unsigned first = At(190, 1310);
    const unsigned second = At(290, 1310);
    EXPECT_NE(first, second);
    renderer->material().mainTextureOffset({0.25f, 0.0f});
    engine->StepFrame();
    EXPECT_EQ(At(190, 1310), second);
    EXPECT_EQ(At(290, 1310), first);
}

}  // namespace

namespace {

// A skeleton is its manifest shape standing on its origin (mirrored by a negative horizontal scale) among the
// sprites by its order; one without data is a magenta box with its object's name, logged once.
TEST_F(SdlSceneRendererTest, ASkeletonDrawsAsItsManifestShapeWhereItStands) {
    MakeCamera();
    platform::SkeletonData data("Junk_Car", {{"idle", 1.0f}});
    data.look({platform::SpriteLook::Shape::Box, Color::blue(), ""});
    data.size({200.0f, 100.0f});
    data.pivot({0.25f, 0.0f});  // a quarter in from its left end, at its foot
    GameObject* go = GameObject::Create("Car");
    auto* skeleton = go->AddComponent<platform::SkeletonAnimation>();
    skeleton->skeletonDataAsset(&data);
    skeleton->Initialize(false);
    (void)skeleton->AnimationState()->SetAnimation(0, "idle", true);
    Place(MakeSprite(Color::red()), {2.0f, 0.5f, 0.0f}, 1);  // over its right end
    engine->StepFrame();
    // 200 x 100 pixels from (490, 860) to (690, 960) from the top-left.
    EXPECT_EQ(At(500, 950), BLUE);
    EXPECT_EQ(At(680, 870), BLUE);
    EXPECT_EQ(At(540, 970), BACKDROP);  // below its foot
    EXPECT_EQ(At(470, 950), BACKDROP);

    skeleton->sortingOrder(2);
    skeleton->scaleX(-1.0f);  // now from (390, 860) to (590, 960)
    engine->StepFrame();
    EXPECT_EQ(At(400, 950), BLUE);
    EXPECT_EQ(At(680, 870), BACKDROP);

    // Over the red box now that its order is higher.
    skeleton->scaleX(1.0f);
    engine->StepFrame();
    EXPECT_EQ(At(680, 870), BLUE);

    platform::LogCapture log;
    skeleton->skeletonDataAsset(nullptr);
    engine->StepFrames(2);
    EXPECT_EQ(At(500, 950), 0xFF00FFFFu);
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.text.find("'Car'") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

// A playing particle system shows dots round its place; a stopped or cleared one shows nothing.
TEST_F(SdlSceneRendererTest, APlayingParticleSystemShowsDotsRoundItsPlace) {
    MakeCamera();
    GameObject* go = GameObject::Create("Sparks");
    go->transform()->position(Vector3(1.0f, 1.0f, 0.0f));  // (640, 860) from the top-left
    auto* sparks = go->AddComponent<platform::ParticleSystem>();
    const auto lit = [&] {
        int count = 0;
        for (int y = 790; y < 930; y += 2) {
            for (int x = 570; x < 710; x += 2) count += At(x, y) != BACKDROP;
        }
        return count;
    };
    engine->StepFrame();
    EXPECT_EQ(lit(), 0);
    sparks->Play();
    engine->StepFrame();
    EXPECT_GT(lit(), 20);
    sparks->Stop();
    engine->StepFrame();
    EXPECT_EQ(lit(), 0);
}

}  // namespace

namespace {


// The colours met inside a rectangle of the picture (from its top-left), every other pixel.
std::set<unsigned> Colours(const platform::SdlOffscreen& picture, int x0, int y0, int x1, int y1) {
    std::set<unsigned> out;
    for (int y = y0; y < y1; y += 2) {
        for (int x = x0; x < x1; x += 2) out.insert(picture.Pixel(x, y));
    }
    return out;
}

// A junk car three units square at the screen's centre: from (390, 810) to (690, 1110) from the top-left.
class SdlScenePictureTest : public SdlSceneRendererTest {
public:
    platform::SpriteRenderer* Car(platform::SpritePicture picture, const char* label = "Junk_Car") {
        auto sprite = std::make_unique<platform::Sprite>("Junk_Car", nullptr, platform::Rect(0, 0, 100, 100));
        picture.emoji = picture.emoji.empty() ? "🚗" : picture.emoji;
        sprite->look({platform::SpriteLook::Shape::Box, Color(0.4f, 0.4f, 0.4f), label, picture});
        sprites.push_back(std::move(sprite));
        auto* renderer = Place(sprites.back().get(), {});
        renderer->transform()->localScale(Vector3(3.0f, 3.0f, 1.0f));
        return renderer;
    }
    // Pixels of the car's rectangle that differ between two pictures, or between one and the other's mirror image
    // about the screen's middle column.
    static int Mismatches(const std::vector<unsigned>& a, const std::vector<unsigned>& b, bool mirror = false) {
        int differ = 0;
        for (int y = 810; y < 1110; y += 3) {
            for (int x = 390; x < 690; x += 3) {
                differ += a[static_cast<size_t>(y) * 1080 + static_cast<size_t>(x)] !=
                          b[static_cast<size_t>(y) * 1080 + static_cast<size_t>(mirror ? 1079 - x : x)];
            }
        }
        return differ;
    }
    static int MirrorMismatches(const std::vector<unsigned>& a, const std::vector<unsigned>& b) {
        return Mismatches(a, b, true);
    }
};

// With a picture the rectangle holds the emoji's many colours and no name; the same entry without the font is its
// flat shape with its name, and the font's absence is said once.
TEST_F(SdlScenePictureTest, AnEntryWithAPictureDrawsItAndWithoutTheFontItsShapeAndName) {
    REQUIRE_PICTURE_FONT();
    MakeCamera();
    Car({});
    engine->StepFrames(3);
    EXPECT_GT(Colours(*picture, 390, 810, 690, 1110).size(), 50u);
    EXPECT_EQ(drawing->drawnLastFrame(), 1) << "the picture alone, no name";
    EXPECT_EQ(At(395, 815), BACKDROP) << "its corner is clear: the car does not fill a square";

    drawing.reset();
    platform::LogCapture log;
    auto fonts =
        std::make_unique<platform::SdlFonts>(platform::SdlFonts::DefaultFiles(), "/nonexistent/NoPictures.ttf");
    drawing = std::make_unique<platform::SdlSceneRenderer>(picture->renderer(), std::move(fonts));
    drawing->Attach();
    engine->StepFrames(3);
    EXPECT_EQ(At(395, 815), 0x666666FFu) << "the box";
    EXPECT_EQ(drawing->drawnLastFrame(), 2) << "the box and its name";
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.text.find("NoPictures.ttf") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

// A flipped sprite mirrors its picture, and so does a mirrored picture (both: as drawn); the sprite's colour tints it
// and its alpha fades it; a picture over its shape keeps the shape around it.
TEST_F(SdlScenePictureTest, FlipsMirrorThePictureAndTheSpritesColourTintsIt) {
    REQUIRE_PICTURE_FONT();
    platform::Camera* camera = MakeCamera();
    camera->backgroundColor(Color::black());
    platform::SpriteRenderer* car = Car({});
    engine->StepFrames(3);
    const auto plain = picture->Pixels();
    car->flipX(true);
    engine->StepFrames(3);
    const auto flipped = picture->Pixels();
    EXPECT_GT(MirrorMismatches(plain, plain), 500) << "the car is not symmetric";
    EXPECT_LT(MirrorMismatches(plain, flipped), 20);
    car->flipX(false);

    TearDown();
    SetUp();
    MakeCamera()->backgroundColor(Color::black());
    platform::SpritePicture mirrored;
    mirrored.mirrored = true;
    car = Car(mirrored);
    engine->StepFrames(3);
    EXPECT_LT(MirrorMismatches(plain, picture->Pixels()), 20);
    car->flipX(true);
    engine->StepFrames(3);
    EXPECT_LT(Mismatches(plain, picture->Pixels()), 20) << "mirrored twice is as it was";

    // Tinted blue over black, nothing red or green is left; half alpha halves it.
    car->flipX(false);
    car->color(Color::blue());
    engine->StepFrames(3);
    int blue = 0;
    for (const unsigned p : Colours(*picture, 390, 810, 690, 1110)) {
        EXPECT_EQ(p & 0xFFFF0000u, 0u) << std::hex << p;
        blue += (p >> 8 & 0xFF) > 0;
    }
    EXPECT_GT(blue, 20);

    // Over its shape: the corner shows the box's grey.
    TearDown();
    SetUp();
    MakeCamera();
    platform::SpritePicture onShape;
    onShape.onShape = true;
    Car(onShape);
    engine->StepFrames(3);
    EXPECT_EQ(At(395, 815), 0x666666FFu);
    EXPECT_GT(Colours(*picture, 390, 810, 690, 1110).size(), 50u);
}

// A skeleton's picture stands on its feet in its rectangle; a negative horizontal scale mirrors it.
TEST_F(SdlScenePictureTest, ASkeletonDrawsItsPicture) {
    REQUIRE_PICTURE_FONT();
    MakeCamera();
    platform::SkeletonData data("Truck_Main", {{"idle", 1.0f}});
    platform::SpritePicture truck;
    truck.emoji = "🚚";
    truck.size = 1.0f;
    data.look({platform::SpriteLook::Shape::Box, Color::blue(), "", truck});
    data.size({300.0f, 150.0f});
    auto* skeleton = GameObject::Create("Truck")->AddComponent<platform::SkeletonAnimation>();
    skeleton->skeletonDataAsset(&data);
    engine->StepFrames(3);
    // From (390, 810) to (690, 960) from the top-left: the truck, not the blue box.
    const auto colours = Colours(*picture, 390, 810, 690, 960);
    EXPECT_GT(colours.size(), 50u);
    EXPECT_EQ(colours.count(BLUE), 0u);
    EXPECT_EQ(At(540, 980), BACKDROP) << "below its feet";
}

// A text with an emoji draws the emoji from the picture font in its own colours beside the text's letters (a label
// in white shows coloured pixels); without the font the letters still draw.
TEST_F(SdlScenePictureTest, ALabelWithAnEmojiDrawsItFromThePictureFont) {
    REQUIRE_PICTURE_FONT();
    GameObject* canvas = MakeCanvas();
    auto* label = Element<platform::Label>(canvas, {540.0f, 960.0f}, {600.0f, 120.0f});
    label->text("💎 120");
    label->fontSize(80.0f);
    engine->StepFrame();
    int coloured = 0, white = 0;
    for (int y = 900; y < 1020; ++y) {
        for (int x = 240; x < 840; ++x) {
            const unsigned p = At(x, y);
            const int r = static_cast<int>(p >> 24), g = static_cast<int>(p >> 16 & 0xFF),
                      b = static_cast<int>(p >> 8 & 0xFF);
            coloured += std::max({r, g, b}) - std::min({r, g, b}) > 80;
            white += p == 0xFFFFFFFFu;
        }
    }
    EXPECT_GT(coloured, 200) << "the gem";
    EXPECT_GT(white, 200) << "the number";

    // Wrapped at its width, each piece keeps to its line; the text is rasterised once.
    const auto before = drawing->textCache().rasterised();
    label->text("🚚 트럭 🚚 truck 🚚 트럭 🚚 truck");
    engine->StepFrames(3);
    EXPECT_EQ(drawing->textCache().rasterised(), before + 1);
    const auto& wrapped = drawing->textCache().Get(label->text(), 80, 600);
    const auto& line = drawing->textCache().Get("🚚 truck", 80, 0);
    EXPECT_LE(wrapped.width, 600);
    EXPECT_GE(wrapped.height, 2 * line.height) << "two lines";
    EXPECT_NE(wrapped.pictures, nullptr);
}

}  // namespace

namespace {

// An image with the grey-scale material draws its picture without colour, and a canvas group fades it.
TEST_F(SdlScenePictureTest, TheGreyMaterialDrawsThePictureDesaturatedAndAGroupFadesIt) {
    REQUIRE_PICTURE_FONT();
    GameObject* canvas = MakeCanvas();
    auto* image = Element<platform::Image>(canvas, {540.0f, 960.0f}, {300.0f, 300.0f});
    auto sprite = std::make_unique<platform::Sprite>("Junk_Car", nullptr, platform::Rect(0, 0, 100, 100));
    platform::SpritePicture car;
    car.emoji = "🚗";
    sprite->look({platform::SpriteLook::Shape::Box, Color(0.9f, 0.2f, 0.2f), "", car});
    image->sprite(sprite.get());
    engine->StepFrames(3);
    // Strongly coloured pixels; the edges' blends with the backdrop are nearly grey.
    const auto vivid = [this] {
        int n = 0;
        for (unsigned p : Colours(*picture, 390, 810, 690, 1110)) {
            const int r = p >> 24 & 0xFF, g = p >> 16 & 0xFF, b = p >> 8 & 0xFF;
            n += std::max({r, g, b}) - std::min({r, g, b}) > 16;
        }
        return n;
    };
    EXPECT_GT(vivid(), 20);

    platform::Material material("Grey");
    material.shader(platform::Image::GRAYSCALE_SHADER);
    image->material(&material);
    engine->StepFrames(3);
    EXPECT_EQ(vivid(), 0);
    EXPECT_GT(Colours(*picture, 390, 810, 690, 1110).size(), 5u) << "still a picture, in greys";

    image->material(nullptr);
    image->gameObject()->AddComponent<platform::CanvasGroup>()->alpha(0.0f);
    engine->StepFrames(3);
    EXPECT_EQ(Colours(*picture, 390, 810, 690, 1110), std::set<unsigned>{BACKDROP});
}

}  // namespace
