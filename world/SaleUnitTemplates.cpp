/*
 * Builds the truck and package objects in code and registers the build functions under prefab
 * paths. Each build puts the controller on the root and the visible parts on a "View" child, then
 * links the two through unitView. EnsureRegistered may be called repeatedly, since a path already
 * taken is skipped.
 */
#include "world/SaleUnitTemplates.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "tables/Define.h"
#include "world/SpineRenderer.h"
#include "rules/Burner.h"
#include "rules/FocusObject.h"
#include "world/FxBurning.h"
#include "world/Package.h"
#include "world/PackageView.h"
#include "world/Truck.h"
#include "world/TruckView.h"
#include "world/UnitViewClicker.h"

namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

// The position is set after parenting, so it is relative to the parent; left out, it puts the
// child on the parent's origin.
Transform* Child(Transform* parent, const std::string& name, Vector3 at = Vector3()) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    object->transform()->localPosition(at);
    return object->transform();
}

void BuildTruck(GameObject& root) {
    auto* truck = root.AddComponent<Truck>();
    truck->kind = Unit::Kind::Truck;
    truck->burner = root.AddComponent<Burner>();
    // The tutorial's truck pages point at it.
    FocusObject::Settings focus;
    focus.type = FocusObjectType::Truck;
    focus.locateType = FocusLocateType::World;
    focus.offset = Vector3(0.0f, 0.6f, 0.0f);  // the frame around the truck's body, which stands on its origin
    (void)root.AddComponent<FocusObject>(focus);
    Transform* v = Child(root.transform(), "View");
    v->gameObject()->AddComponent<platform::SortingGroup>();
    // The skeleton goes in before SpineRenderer is added below, because SpineRenderer's Awake
    // looks for it among the children and does so only once.
    Child(v, "Skeleton")->gameObject()->AddComponent<platform::SkeletonAnimation>();
    auto* view = v->gameObject()->AddComponent<TruckView>();
    view->render(v->gameObject()->AddComponent<SpineRenderer>());
    truck->unitView(view);
    (void)UnitViewClicker::AddTapArea(v, view, 2.6f, 1.6f, 0.0f, 0.4f);  // a tap sends a loaded truck off
    view->truckMoneyHUDHolder(Child(v, "MoneyBar", Vector3(0.0f, 1.2f, 0.0f)));
    // The box places sit in a row on the truck's bed.
    const int places = static_cast<int>(Tables::Define::GetNumber("SALE_TRUCK_MAX_LOAD_COUNT"));
    Transform* boxes = Child(v, "Boxes", Vector3(0.0f, 0.3f, 0.0f));
    std::vector<platform::WeakRef<Transform>> boxTrs;
    for (int i = 0; i < places; ++i) {
        // Five places to a row, filled left to right and then upwards, 0.2 apart. For i = 7 the
        // column is 2 and the row is 1, giving x = -0.6 and y = 0.2 within Boxes. The integer
        // division in i / 5 is what picks the row.
        const float x = -1.0f + 0.2f * static_cast<float>(i % 5);
        const float y = 0.2f * static_cast<float>(i / 5);
        // Names count from 1 while the list counts from 0, so Box_1 is boxTrs[0]. The order of
        // this list is the order of the places.
        boxTrs.emplace_back(Child(boxes, "Box_" + std::to_string(i + 1), Vector3(x, y, 0.0f)));
    }
    view->boxTrs(std::move(boxTrs));
    view->fxSmoke(
        Child(v, "Smoke", Vector3(1.4f, -0.4f, 0.0f))->gameObject()->AddComponent<platform::ParticleSystem>());
    view->fxBurning(Child(v, "Burning")->gameObject()->AddComponent<FxBurning>());
}

// A package has no skeleton: its sprite renderer sits on the View object itself, beside the
// sorting group and the view that uses it.
void BuildPackage(GameObject& root) {
    auto* package = root.AddComponent<Package>();
    package->kind = Unit::Kind::Package;
    Transform* v = Child(root.transform(), "View");
    v->gameObject()->AddComponent<platform::SortingGroup>();
    auto* view = v->gameObject()->AddComponent<PackageView>();
    view->spriteRenderer(v->gameObject()->AddComponent<platform::SpriteRenderer>());
    package->unitView(view);
}

void RegisterOnce(const std::string& name, void (*build)(GameObject&)) {
    const std::string path = std::string(SaleUnitTemplates::FOLDER) + "/" + name;
    // The lookup comes first so that a template registered earlier under the same path is kept,
    // not replaced. The path joins folder and name, as in "Prefabs/Actor/Truck".
    if (platform::Prefab::Find(path) == nullptr) platform::Prefab::Register(path, build);
}

}  // namespace

void SaleUnitTemplates::EnsureRegistered() {
    RegisterOnce(Truck::TEMPLATE, &BuildTruck);
    RegisterOnce(Package::TEMPLATE, &BuildPackage);
}
