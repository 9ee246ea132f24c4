/*
 * Builds the pachinko board and its ball in code and registers both builders as prefabs.
 * BuildBoard creates the object tree and stores the parts that move or change in the
 * PachinkoGameView on the root, which works through those references later. BuildBall does the
 * same for a ball and its PachinkoBall. Positions are in board units, and the game logic relies on
 * several of them, so the layout and the code that drops balls must change together.
 */
#include "events/PachinkoBoardTemplates.h"

#include <string>

#include "events/PachinkoBall.h"
#include "events/PachinkoGameView.h"
#include "events/PachinkoGiftBox.h"
#include "events/PachinkoPin.h"
#include "flow/SpriteByName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "world/SaleUnitTemplates.h"

namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

// A big ball is 0.06 x 1.3 = 0.078 wide and the opening between two pins of a row is 0.11 - 2 x
// 0.012 = 0.086, so it just fits; a smaller gap or a larger pin or ball would block the board.
constexpr float PIN_ROW_GAP = 0.12f;
constexpr float PIN_GAP = 0.11f;
constexpr int PIN_ROWS = 11;
constexpr float PIN_TOP = 0.72f;
constexpr float WALL_X = 0.55f;
constexpr float BOX_WIDTH = 0.2f;

// The position is set after parenting, so `at` is in the parent's units.
Transform* Child(Transform* parent, const std::string& name, Vector3 at = Vector3()) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    object->transform()->localPosition(at);
    return object->transform();
}

// The orders used here stack from back to front: background 0, walls and boxes 1, pins 2, launcher
// 3, balls 4.
platform::SpriteRenderer* Sprite(Transform* t, const std::string& name, int order) {
    auto* renderer = t->gameObject()->AddComponent<platform::SpriteRenderer>();
    renderer->sprite(LoadSpriteByName(name));
    renderer->sortingOrder(order);
    return renderer;
}

void Solid(Transform* t, Vector2 size) {
    auto* box = t->gameObject()->AddComponent<platform::BoxCollider2D>();
    box->size(size);
    box->friction(0.1f);
    box->bounciness(0.3f);
}

void BuildBoard(GameObject& root) {
    auto* view = root.AddComponent<PachinkoGameView>();
    Transform* r = root.transform();
    // The order matters: PachinkoGameView::OnEnter picks the entry at the world type's value minus
    // 1.
    view->bgSprites = {"pachinko_bg_goldmine", "pachinko_bg_galaxy", "pachinko_bg_diamondmine"};
    Transform* bg = Child(r, "Background", Vector3(0.0f, 0.0f, 0.5f));
    view->bgRenderer = Sprite(bg, view->bgSprites[0], 0);

    for (const float x : {-WALL_X, WALL_X}) {
        Transform* wall = Child(r, x < 0 ? "WallLeft" : "WallRight", Vector3(x, 0.0f, 0.0f));
        Sprite(wall, "pachinko_wall", 1);
        Solid(wall, Vector2(0.02f, 2.0f));
    }
    // Shoulders that turn balls off the walls back into the pins.
    for (const float x : {-0.5f, 0.5f}) {
        Transform* shoulder = Child(r, "Shoulder", Vector3(x, 0.3f, 0.0f));
        // The angles mirror each other so that the inner end of both shoulders points down; with
        // the signs swapped they would hold balls against the walls. They get no sprite.
        shoulder->localEulerAngles(Vector3(0.0f, 0.0f, x < 0 ? -45.0f : 45.0f));
        Solid(shoulder, Vector2(0.08f, 0.02f));
    }

    Transform* pins = Child(r, "Pins");
    for (int row = 0; row < PIN_ROWS; ++row) {
        const bool odd = row % 2 == 1;
        // Odd rows have one pin fewer and are shifted by half a gap, so a ball that falls between
        // two pins meets one in the next row. Even rows run from -0.495 to 0.495, odd rows from
        // -0.44 to 0.44; the rows go down from y 0.72 to 0.72 - 10 x 0.12 = -0.48.
        const int count = odd ? 9 : 10;
        const float first = odd ? -4.0f * PIN_GAP : -4.5f * PIN_GAP;
        for (int i = 0; i < count; ++i) {
            Transform* pin = Child(pins, "Pin", Vector3(first + PIN_GAP * static_cast<float>(i),
                                                        PIN_TOP - PIN_ROW_GAP * static_cast<float>(row), 0.0f));
            auto* flash = pin->gameObject()->AddComponent<PachinkoPin>();
            flash->spriteRenderer = Sprite(pin, PachinkoPin::Pin_1, 2);
            auto* circle = pin->gameObject()->AddComponent<platform::CircleCollider2D>();
            circle->radius(PachinkoBoardTemplates::PIN_RADIUS);
            circle->bounciness(0.4f);
            circle->friction(0.1f);
        }
    }

    // Four fixed gift boxes, then the strip's at the right end: slots 0 to 4, as the popup's reward boxes.
    Transform* boxes = Child(r, "GiftBoxes");
    for (int i = 0; i <= PachinkoBoardTemplates::FIXED_BOXES; ++i) {
        const float x = -2.0f * BOX_WIDTH + BOX_WIDTH * static_cast<float>(i);
        Transform* slot = Child(boxes, "GiftBox_" + std::to_string(i), Vector3(x, PachinkoBoardTemplates::BOX_Y, 0.0f));
        Sprite(slot, i < PachinkoBoardTemplates::FIXED_BOXES ? "pachinko_slot" : "pachinko_slot_roll", 1);
        auto* area = slot->gameObject()->AddComponent<platform::BoxCollider2D>();
        // Narrower than the slot: 0.17 of 0.2 leaves 0.015 on either side, more than the 0.0075 a
        // divider reaches in from the slot's edge.
        area->size(Vector2(BOX_WIDTH - 0.03f, 0.08f));
        // A trigger lets the ball fall in instead of bouncing it off.
        area->isTrigger(true);
        auto* gift = slot->gameObject()->AddComponent<PachinkoGiftBox>();
        gift->slotIdx = i;
        if (i < PachinkoBoardTemplates::FIXED_BOXES) {
            // The index in giftBoxes equals the slot number, and SetPachinkoGiftBoxes hands out
            // the fixed keys by that index.
            view->giftBoxes.emplace_back(gift);
        } else {
            view->scrollGiftBox = gift;
        }
    }
    // Five slots need six dividers, on the slot edges: x runs from -0.5 to 0.5 in steps of 0.2,
    // half a width off the box centres.
    for (int i = 0; i <= PachinkoBoardTemplates::FIXED_BOXES + 1; ++i) {
        const float x = -2.5f * BOX_WIDTH + BOX_WIDTH * static_cast<float>(i);
        Transform* divider = Child(boxes, "Divider", Vector3(x, PachinkoBoardTemplates::BOX_Y + 0.04f, 0.0f));
        Sprite(divider, "pachinko_divider", 1);
        Solid(divider, Vector2(0.015f, 0.16f));
    }

    view->ballContainer = Child(r, "Launcher", Vector3(0.0f, PachinkoBoardTemplates::LAUNCHER_Y, 0.0f));
    Sprite(view->ballContainer.get(), "pachinko_launcher", 3);
    // Must stay at the board's origin without scale or rotation: the launcher's local position is
    // used unchanged as the local position of balls under this holder.
    view->ballHolder = Child(r, "Balls");

    // The ball count, on a small canvas of the board's own.
    Transform* count = Child(r, "BallCount", Vector3(0.0f, 0.97f, -0.1f));
    auto* canvas = count->gameObject()->AddComponent<platform::Canvas>();
    canvas->renderMode(platform::Canvas::RenderMode::WorldSpace);
    GameObject* text = GameObject::Create("Text");
    text->transform()->SetParent(count, false);
    auto* label = text->AddComponent<platform::Label>();
    label->fontSize(0.05f);
    label->alignment(platform::Label::Alignment::Center);
    view->pachinkoBallCount = label;
}

void BuildBall(GameObject& root) {
    root.layer(PachinkoBoardTemplates::BALL_LAYER);
    auto* body = root.AddComponent<platform::Rigidbody2D>();
    body->mass(PachinkoBall::rbMass);
    auto* circle = root.AddComponent<platform::CircleCollider2D>();
    circle->radius(PachinkoBoardTemplates::BALL_RADIUS);
    circle->bounciness(0.3f);
    circle->friction(0.2f);
    auto* ball = root.AddComponent<PachinkoBall>();
    ball->rb = body;
    ball->render = Sprite(root.transform(), "ball_bronze", 4);
}

// A path that is taken is left alone, so registering again changes nothing.
void Add(const std::string& name, platform::Prefab::Builder build) {
    const std::string path = std::string(SaleUnitTemplates::FOLDER) + "/" + name;
    if (platform::Prefab::Find(path) == nullptr) platform::Prefab::Register(path, std::move(build));
}

}  // namespace

void PachinkoBoardTemplates::EnsureRegistered() {
    if (platform::LayerMask::NameToLayer(PachinkoGiftBox::BALL_LAYER) < 0) {
        // Two constants share a name here: the first is this class's layer number 8, the second is
        // the layer's name from PachinkoGiftBox.
        platform::LayerMask::SetLayerName(BALL_LAYER, PachinkoGiftBox::BALL_LAYER);
    }
    Add("PachinkoGameView", &BuildBoard);
    Add("PachinkoBall", &BuildBall);
}
