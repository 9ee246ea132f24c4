#include "world/ActorTemplates.h"

#include <string>

#include "Tessary/Pool/Pool.h"
#include "flow/PoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/SpineRenderer.h"
#include "world/Burner.h"
#include "world/Product.h"
#include "world/ProductView.h"
#include "world/Staff.h"
#include "world/StaffProductFinder.h"
#include "world/StaffView.h"

namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

Transform* Child(Transform* parent, const std::string& name, Vector3 at = Vector3()) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    object->transform()->localPosition(at);
    return object->transform();
}

void BuildProduct(GameObject& root) {
    auto* product = root.AddComponent<GameUnit::Product>();
    product->kind = Unit::Kind::Product;
    root.AddComponent<platform::BoxCollider2D>()->size(Vector2(0.5f, 0.5f));
    Transform* v = Child(root.transform(), "View");
    auto* view = v->gameObject()->AddComponent<GameUnit::ProductView>();
    view->render = v->gameObject()->AddComponent<platform::SpriteRenderer>();
    view->trfShadow = Child(v, "Shadow");
    view->hudValueHolder = Child(v, "HudValue", Vector3(0.0f, 0.5f, 0.0f));
    product->unitView(view);
}

// The reach reaches down to the belt and holds the attack point (the staff's own position without a skeleton),
// so a product taken stays inside it until the strike.
void BuildStaff(GameObject& root) {
    auto* staff = root.AddComponent<Staff>();
    staff->kind = Unit::Kind::Staff;
    staff->burner = root.AddComponent<Burner>();
    Transform* v = Child(root.transform(), "View");
    v->gameObject()->AddComponent<platform::SkeletonAnimation>();
    v->gameObject()->AddComponent<SpineRenderer>();
    auto* view = v->gameObject()->AddComponent<StaffView>();
    staff->unitView(view);
    Transform* reach = Child(root.transform(), "Reach");
    auto* area = reach->gameObject()->AddComponent<platform::BoxCollider2D>();
    area->isTrigger(true);
    area->size(Vector2(1.4f, 1.4f));
    area->offset(Vector2(0.0f, -0.2f));
    reach->gameObject()->AddComponent<StaffProductFinder>()->staff = staff;
}

// A new template joins the actor pool at once.
void Register(const char* name, void (*build)(GameObject&)) {
    const std::string path = std::string(ActorTemplates::FOLDER) + name;
    if (platform::Prefab::Find(path) != nullptr) return;
    const platform::Prefab& prefab = platform::Prefab::Register(path, [build](GameObject& root) { build(root); });
    PoolManager* pools = PoolManager::Instance();
    if (Tessary::Pool* pool = pools != nullptr ? pools->ActorPool() : nullptr) {
        pool->AddSpawner(&prefab);
        pool->Initialize();
    }
}

}  // namespace

void ActorTemplates::EnsureRegistered() {
    Register(PRODUCT, &BuildProduct);
    if (platform::Prefab::Find(std::string(FOLDER) + STAFF) == nullptr) Staff::RegisterMessages();
    Register(STAFF, &BuildStaff);
}
