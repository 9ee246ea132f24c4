/*
 * Builds the mini-game object in code and registers it as a prefab under PATH. The root carries
 * MiniDismantle, and the view below it holds the background, the two anchors and the touch area
 * that leads back to it.
 */
#include "modes/MiniDismantleTemplates.h"

#include "modes/MiniDismantle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/WorldLayers.h"

namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

Transform* Child(Transform* parent, const char* name, const Vector3& at = Vector3(0, 0, 0)) {
    GameObject* object = GameObject::Create(name);
    // False keeps local values instead of the world position, and the offset is then set relative
    // to the parent.
    object->transform()->SetParent(parent, false);
    object->transform()->localPosition(at);
    return object->transform();
}

void Build(GameObject& root) {
    auto* dismantle = root.AddComponent<MiniDismantle>();
    Transform* v = Child(root.transform(), "View");
    auto* view = v->gameObject()->AddComponent<MiniDismantleView>();
    dismantle->View(view);
    Transform* bg = Child(v, "Bg");
    auto* bgRender = bg->gameObject()->AddComponent<platform::SpriteRenderer>();
    // Drawn behind sprites of a higher order in the same sorting layer.
    bgRender->sortingOrder(-100);
    view->bg = bgRender;
    view->junkHolder = Child(v, "JunkHolder", Vector3(0.0f, -1.0f, 0.0f));
    view->hpBarHolder = Child(v, "HpBarHolder", Vector3(0.0f, 2.6f, 0.0f));
    Transform* touch = Child(v, "Touch");
    // Spans -5 to 5 across and -7 to 7 up, taking in both anchors.
    touch->gameObject()->AddComponent<platform::BoxCollider2D>()->size(platform::Vector2(10.0f, 14.0f));
    touch->gameObject()->AddComponent<MiniViewClicker>()->View = view;
    touch->gameObject()->layer(WorldLayers::Clickable);
}

}  // namespace

void MiniDismantleTemplates::EnsureRegistered() {
    // Repeated calls keep the first registration.
    if (platform::Prefab::Find(PATH) == nullptr) (void)platform::Prefab::Register(PATH, &Build);
}
