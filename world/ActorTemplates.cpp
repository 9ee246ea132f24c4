/*
 * Builds the actor pool's templates in code and feeds them to the pool. Each build function
 * receives an empty root, puts the controller on it, hangs a "View" child below and links the two;
 * ENTRIES pairs those functions with template names. A name serves twice, as the pool's key and,
 * through PathOf, as the end of the prefab path. Register puts the whole table into the prefab
 * registry, while EnsureInPool adds spawners for the names the pool lacks and registers a template
 * on the way when its path is still free.
 */
#include "world/ActorTemplates.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Tessary/Pool/Pool.h"
#include "flow/PoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "rules/FocusObject.h"
#include "world/SpineRenderer.h"
#include "rules/Burner.h"
#include "platform/render/SortingGroup.h"
#include "world/GoldRush.h"
#include "world/GoldRushJunk.h"
#include "world/GoldRushJunkView.h"
#include "world/Junk.h"
#include "world/JunkView.h"
#include "world/Manager.h"
#include "world/ManagerTalkBox.h"
#include "world/ManagerView.h"
#include "world/MiniJunk.h"
#include "world/MiniScrap.h"
#include "world/Pet.h"
#include "world/PetView.h"
#include "world/Product.h"
#include "world/RushManager.h"
#include "world/ProductView.h"
#include "world/Scrap.h"
#include "world/ScrapView.h"
#include "world/SequnceRewardObject.h"
#include "world/Staff.h"
#include "world/StaffProductFinder.h"
#include "world/StaffView.h"
#include "world/UnitViewClicker.h"
#include "world/WorldLayers.h"

namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;
using Builder = std::function<void(GameObject&)>;

// The offset is set after parenting, so `at` is relative to the parent and not to the world.
Transform* Child(Transform* parent, const char* name, const Vector3& at = Vector3(0, 0, 0)) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    object->transform()->localPosition(at);
    return object->transform();
}

// The view object with a skeleton renderer; the skeleton sits on its child, where the renderer finds it.
template <class TView>
TView* SpineView(GameObject& root) {
    // Order matters for components that look for a partner when added: the skeleton comes before
    // the renderer, and the renderer before the view.
    Transform* view = Child(root.transform(), "View");
    Child(view, "Skeleton")->gameObject()->AddComponent<platform::SkeletonAnimation>();
    view->gameObject()->AddComponent<SpineRenderer>();
    return view->gameObject()->AddComponent<TView>();
}

// The damage anchor sits 1.5 above the view's origin and the landing smoke at the origin itself;
// both hang below the view, so they move with it.
void BuildJunk(GameObject& root) {
    auto* junk = root.AddComponent<Junk>();
    junk->kind = Unit::Kind::Junk;
    // The first tutorial points at the junk to break.
    FocusObject::Settings focus;
    focus.type = FocusObjectType::Junk;
    focus.locateType = FocusLocateType::World;
    (void)root.AddComponent<FocusObject>(focus);
    auto* view = SpineView<JunkView>(root);
    junk->unitView(view);
    view->damageHolder = Child(view->transform(), "Damage", platform::Vector3(0, 1.5f, 0));
    view->fxSmokeOnDropLand = Child(view->transform(), "Smoke")->gameObject()->AddComponent<platform::ParticleSystem>();
}

// A flat sprite needs no skeleton child, so the sprite renderer sits on the view object itself,
// ahead of the view component.
void BuildScrap(GameObject& root) {
    auto* scrap = root.AddComponent<Scrap>();
    scrap->kind = Unit::Kind::Scrap;
    Transform* view = Child(root.transform(), "View");
    view->gameObject()->AddComponent<platform::SpriteRenderer>();
    scrap->unitView(view->gameObject()->AddComponent<ScrapView>());
}

// The burner goes on the root beside the controller, while the talk box and pet holder hang under
// the view and follow its movement. BuildRushManager repeats this layout with additions, so a
// change to these anchors usually belongs in both.
void BuildManager(GameObject& root) {
    auto* manager = root.AddComponent<Manager>();
    manager->kind = Unit::Kind::Manager;
    manager->burner(root.AddComponent<Burner>());
    auto* view = SpineView<ManagerView>(root);
    manager->unitView(view);
    auto* talk = Child(view->transform(), "TalkBox")->gameObject()->AddComponent<ManagerTalkBox>();
    // The talk box object stays at the view's origin; its holder, 2.0 higher, gives the height.
    talk->talkBoxHolder(Child(talk->transform(), "Holder", platform::Vector3(0, 2.0f, 0)));
    view->talkBox(talk);
    view->petHolder(Child(view->transform(), "PetHolder", platform::Vector3(0.8f, 0, 0)));
}

// The plainest skeleton unit: controller, kind and view, with no anchors of its own.
void BuildPet(GameObject& root) {
    auto* pet = root.AddComponent<Pet>();
    pet->kind = Unit::Kind::Pet;
    pet->unitView(SpineView<PetView>(root));
}

// The collider is on the root, so the product's physical place follows the unit and not a movement
// of its view. It is 0.5 square around the origin, reaching 0.25 to each side.
void BuildProduct(GameObject& root) {
    auto* product = root.AddComponent<GameUnit::Product>();
    product->kind = Unit::Kind::Product;
    root.AddComponent<platform::BoxCollider2D>()->size(Vector2(0.5f, 0.5f));
    Transform* v = Child(root.transform(), "View");
    auto* view = v->gameObject()->AddComponent<GameUnit::ProductView>();
    // The view is handed its renderer, shadow and value anchor here, before the product gets the
    // view, so the product receives a complete one.
    view->render(v->gameObject()->AddComponent<platform::SpriteRenderer>());
    view->trfShadow(Child(v, "Shadow"));
    view->hudValueHolder(Child(v, "HudValue", Vector3(0.0f, 0.5f, 0.0f)));
    product->unitView(view);
}

// The reach reaches down to the belt and holds the attack point (the staff's own position without a skeleton),
// so a product taken stays inside it until the strike.
void BuildStaff(GameObject& root) {
    auto* staff = root.AddComponent<Staff>();
    staff->kind = Unit::Kind::Staff;
    staff->burner(root.AddComponent<Burner>());
    FocusObject::Settings focus;
    focus.type = FocusObjectType::Staff;
    focus.locateType = FocusLocateType::World;
    // The staff keeps its focus object, unlike the junk, whose focus object is only added to the
    // root.
    staff->focusObj(root.AddComponent<FocusObject>(focus));
    // Skeleton, renderer and view share one object here, without the "Skeleton" child that
    // SpineView makes, so this function cannot simply use that helper.
    Transform* v = Child(root.transform(), "View");
    v->gameObject()->AddComponent<platform::SkeletonAnimation>();
    v->gameObject()->AddComponent<SpineRenderer>();
    auto* view = v->gameObject()->AddComponent<StaffView>();
    staff->unitView(view);
    (void)UnitViewClicker::AddTapArea(v, view, 1.2f, 1.8f, 0.0f, 0.8f);  // a tap hurries a waiting worker
    // Over the head: the gauge, and the tap arrow above it.
    view->actionGageHolder(Child(v, "ActionGage", Vector3(0.0f, 1.8f, 0.0f)));
    view->touchArrowHolder(Child(v, "TouchArrow", Vector3(0.0f, 2.3f, 0.0f)));
    // The reach hangs under the root beside the view, so moving or hiding the view leaves the area
    // in place. With size 1.4 and offset -0.2 it spans -0.7 to 0.7 across and -0.9 to 0.5 in
    // height.
    Transform* reach = Child(root.transform(), "Reach");
    auto* area = reach->gameObject()->AddComponent<platform::BoxCollider2D>();
    // As a trigger the area reports overlaps without pushing the products it meets.
    area->isTrigger(true);
    area->size(Vector2(1.4f, 1.4f));
    area->offset(Vector2(0.0f, -0.2f));
    // The finder sits on the child, so it is told which staff it works for.
    reach->gameObject()->AddComponent<StaffProductFinder>()->staff(staff);
}

// A tap area of the given size on its own child, passing touches to the view; switched on and off as a whole.
GameObject* TapArea(Transform* parent, UnitView* view, const Vector2& size, const Vector3& at = Vector3(0, 0, 0)) {
    // The collider, clicker and layer live on an object of their own, so the returned object can
    // be deactivated to stop touches while the view stays visible.
    Transform* area = Child(parent, "Touch", at);
    area->gameObject()->AddComponent<platform::BoxCollider2D>()->size(size);
    // The clicker is on the child and not beside the view, so the link is set by hand.
    area->gameObject()->AddComponent<UnitViewClicker>()->View = view;
    area->gameObject()->layer(WorldLayers::Clickable);
    return area->gameObject();
}

// The gold rush building: the junk in the middle, four seats on each side in two columns, each seat's marker a
// little above where its manager stands.
void BuildGoldRush(GameObject& root) {
    // The view is linked to the controller first and then filled with its holders, touch area and
    // seats; all of them hang under the view.
    auto* rush = root.AddComponent<GoldRush>();
    rush->kind = Unit::Kind::Rush;
    Transform* v = Child(root.transform(), "View");
    auto* view = v->gameObject()->AddComponent<GoldRushView>();
    rush->unitView(view);
    view->junkHolder(Child(v, "JunkHolder", Vector3(0.0f, 0.0f, 0.0f)));
    view->scrapHolder(Child(v, "ScrapHolder"));
    view->objClickable(TapArea(v, view, Vector2(3.0f, 3.0f), Vector3(0.0f, 1.0f, 0.0f)));
    // Entries with the same index form one seat. Even indexes lie on the left and odd ones on the
    // right; 0 to 3 are below the junk and 4 to 7 above it. Both tables need at least SLOT_COUNT
    // entries, since the loop reads them by slot number.
    constexpr float XS[] = {-2.0f, 2.0f, -3.3f, 3.3f, -2.0f, 2.0f, -3.3f, 3.3f};
    constexpr float YS[] = {-1.6f, -1.6f, -0.6f, -0.6f, 1.2f, 1.2f, 2.2f, 2.2f};
    for (int i = 0; i < Rush::SLOT_COUNT; ++i) {
        const std::string n = std::to_string(i);
        // Seats are added in slot order, so the order of the calls follows the slot numbers. Seat
        // 5, for example, puts its manager at (2.0, 1.2) and its marker at (2.0, 1.8). The joined
        // names are temporaries that live until the whole call ends, long enough for Child to read
        // them.
        view->AddSeat(Child(v, ("Manager_" + n).c_str(), Vector3(XS[i], YS[i], 0.0f)),
                      Child(v, ("Slot_" + n).c_str(), Vector3(XS[i], YS[i] + 0.6f, 0.0f)));
    }
}

// Built by hand and not with SpineView because the view is given its renderer and a sorting group
// explicitly. The skeleton child still comes before the renderer, as in that helper.
void BuildGoldRushJunk(GameObject& root) {
    (void)root.AddComponent<GoldRushJunk>();
    Transform* v = Child(root.transform(), "View");
    Child(v, "Skeleton")->gameObject()->AddComponent<platform::SkeletonAnimation>();
    auto* view = v->gameObject()->AddComponent<GoldRushJunkView>();
    view->render(v->gameObject()->AddComponent<SpineRenderer>());
    view->sorting(v->gameObject()->AddComponent<platform::SortingGroup>());
    view->damageHolder(Child(v, "Damage", Vector3(0, 1.5f, 0)));
    view->bottom(Child(v, "Bottom"));
}

// The manager's layout plus a "Bottom" anchor and a touch area that the view can switch.
void BuildRushManager(GameObject& root) {
    auto* manager = root.AddComponent<RushManager>();
    manager->kind = Unit::Kind::RushManager;
    manager->burner(root.AddComponent<Burner>());
    auto* view = SpineView<RushManagerView>(root);
    manager->unitView(view);
    auto* talk = Child(view->transform(), "TalkBox")->gameObject()->AddComponent<ManagerTalkBox>();
    talk->talkBoxHolder(Child(talk->transform(), "Holder", platform::Vector3(0, 2.0f, 0)));
    view->talkBox(talk);
    view->petHolder(Child(view->transform(), "PetHolder", platform::Vector3(0.8f, 0, 0)));
    view->bottom(Child(view->transform(), "Bottom"));
    // At 1.8 high and centred 0.8 up, the area covers -0.1 to 1.7, roughly the standing figure
    // from its feet.
    view->objClickable(TapArea(view->transform(), view, Vector2(1.2f, 1.8f), Vector3(0.0f, 0.8f, 0.0f)));
}

void BuildSequnceRewardObject(GameObject& root) {
    // Registered with the pieces of scrap, the kind of flying pickups.
    root.AddComponent<SequnceRewardObject>()->kind = Unit::Kind::Scrap;
    Transform* v = Child(root.transform(), "View");
    v->gameObject()->AddComponent<platform::SpriteRenderer>();
    v->gameObject()->AddComponent<platform::SortingGroup>();
    auto* view = v->gameObject()->AddComponent<SequnceRewardObjectView>();
    view->bottom(Child(v, "Bottom"));
    // The controller was added before the view existed, so it is fetched back from the root to
    // receive the finished view.
    root.GetComponent<SequnceRewardObject>()->unitView(view);
}

// The view takes its renderer, sorting group and bottom anchor in one call, so all three are made
// before SetParts, and the controller gets the view last.
void BuildMiniJunk(GameObject& root) {
    auto* junk = root.AddComponent<MiniJunk>();
    Transform* v = Child(root.transform(), "View");
    Child(v, "Skeleton")->gameObject()->AddComponent<platform::SkeletonAnimation>();
    auto* view = v->gameObject()->AddComponent<MiniJunkView>();
    auto* skeleton = v->gameObject()->AddComponent<SpineRenderer>();
    auto* group = v->gameObject()->AddComponent<platform::SortingGroup>();
    view->SetParts(skeleton, group, Child(v, "Bottom"));
    junk->View(view);
}

// Sprite and sorting group share the view's object, like the reward object above.
void BuildMiniScrap(GameObject& root) {
    auto* scrap = root.AddComponent<MiniScrap>();
    scrap->kind = Unit::Kind::Scrap;
    Transform* v = Child(root.transform(), "View");
    v->gameObject()->AddComponent<platform::SpriteRenderer>();
    v->gameObject()->AddComponent<platform::SortingGroup>();
    auto* view = v->gameObject()->AddComponent<MiniScrapView>();
    view->bottom(Child(v, "Bottom"));
    scrap->unitView(view);
}

// One row of the template table. The builder is a plain function pointer, which lets the table be
// a compile-time constant.
struct Entry {
    const char* name;
    void (*build)(GameObject&);
};

// A new template needs a build function and one row here; Register and both forms of EnsureInPool
// then cover it. Names must be unique, because two equal ones would share a path and a pool key.
constexpr Entry ENTRIES[] = {{"Junk", &BuildJunk},       {"Scrap", &BuildScrap},
                             {"Manager", &BuildManager}, {"Pet", &BuildPet},
                             {ActorTemplates::PRODUCT, &BuildProduct}, {ActorTemplates::STAFF, &BuildStaff},
                             {GoldRush::TEMPLATE, &BuildGoldRush},   {GoldRush::TEMPLATE_JUNK, &BuildGoldRushJunk},
                             {GoldRush::TEMPLATE_MANAGER, &BuildRushManager},
                             {SequnceRewardObject::TEMPLATE, &BuildSequnceRewardObject},
                             {MiniJunk::TEMPLATE, &BuildMiniJunk},   {MiniScrap::TEMPLATE, &BuildMiniScrap}};

// "Junk", for example, becomes "Prefabs/Actor/Junk".
std::string PathOf(std::string_view name) { return std::string(ActorTemplates::FOLDER) + "/" + std::string(name); }

const platform::Prefab& RegisterEntry(const Entry& e) {
    // The staff's strike arrives as a skeleton event by name.
    if (std::string_view(e.name) == ActorTemplates::STAFF && platform::Prefab::Find(PathOf(e.name)) == nullptr) {
        // The path is checked before the registration below fills it, so the messages are named
        // when the staff template first appears and not again when it is replaced.
        Staff::RegisterMessages();
    }
    return platform::Prefab::Register(PathOf(e.name), e.build);
}

}  // namespace

void ActorTemplates::Register() {
    // Goes through RegisterEntry and not straight to the prefab registry, so that the staff's
    // messages come along.
    for (const Entry& e : ENTRIES) (void)RegisterEntry(e);
}

// Asks for the whole table by name; the other overload does the work and skips what the pool
// already lists.
void ActorTemplates::EnsureInPool() {
    std::vector<std::string_view> all;
    for (const Entry& e : ENTRIES) all.push_back(e.name);
    EnsureInPool(all);
}

void ActorTemplates::EnsureInPool(const std::vector<std::string_view>& names) {
    PoolManager* pools = PoolManager::Instance();
    Tessary::Pool* pool = pools != nullptr ? pools->ActorPool() : nullptr;
    // Without a pool manager or an actor pool nothing happens, and no template is registered
    // either; call again once the pool exists.
    if (pool == nullptr) return;
    for (const Entry& e : ENTRIES) {
        // The loop runs over the table and not over the request, so an unknown name is passed over
        // silently and a name given twice is added once.
        if (std::find(names.begin(), names.end(), std::string_view(e.name)) == names.end()) continue;
        // A listed name is left as it is, which makes repeated calls add nothing twice.
        if (pool->SpawnDic.contains(e.name)) continue;
        const platform::Prefab* prefab = platform::Prefab::Find(PathOf(e.name));
        // A template already at the path is used as found, so one registered earlier from
        // elsewhere is not overwritten.
        if (prefab == nullptr) prefab = &RegisterEntry(e);
        pool->AddSpawner(prefab);
    }
    // Runs after all the spawners are in, and also when this call added none.
    pool->Initialize();
}
