/*
 * Reads the factory templates from a JSON asset and registers one prefab builder for each, so
 * factories can be instantiated by path. Every entry is first checked and turned into a Spec; the
 * builder then works from its own copy of that Spec and makes the controller, the view and the
 * named points under it. Points are local to their parent, and a point left out of the file
 * usually leaves the matching holder of the view empty. A broken entry is logged and skipped
 * without stopping the rest.
 */
#include "world/FactoryTemplates.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Tessary/Log/LogEx.h"
#include "flow/ResourceManager.h"
#include "flow/SpriteByName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animation.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/SpriteRenderer.h"
#include "world/AnimationPlayer.h"
#include "world/ConveyorArrow.h"
#include "world/Conveyorbelt.h"
#include "world/DismantleFactory.h"
#include "world/DismantleFactoryView.h"
#include "world/FactoryView.h"
#include "world/FxBurning.h"
#include "world/ManufactureFactory.h"
#include "world/ManufactureFactoryView.h"
#include "world/PachinkoFactory.h"
#include "world/PachinkoFactoryView.h"
#include "world/ProduceFactory.h"
#include "world/ProduceFactoryView.h"
#include "world/SaleFactory.h"
#include "world/SaleFactoryView.h"
#include "world/UnitViewClicker.h"

namespace {

using Json = nlohmann::json;
using platform::GameObject;
using platform::Transform;
using platform::Vector3;

// A place relative to the parent. The x scale is also the way to mirror: -1 flips whatever hangs
// below the point.
struct Point {
    Vector3 at;
    float scaleX = 1.0f;
};

// One template in checked form. An optional without a value means the file did not name that
// point, and the lists keep the file's order because their positions become slot numbers.
struct Spec {
    FactoryType type = FactoryType::None;
    std::string background;
    std::optional<Point> infoHud, focus, evLvUp, productHolder, produceHolder, rewardBubble;
    // Where the view stands on the factory: a floor whose picture rises above its floor line.
    Point view;
    std::optional<Point> hole, junkHolder, scrapHolder, hpBarHolder, junkShadow;  // the dismantle factory's
    std::optional<Point> scrapBarHolder, gauge, greenLight, redLight;             // the produce factory's
    std::optional<Point> addFloorHud;                                             // the manufacture floor's
    std::vector<Point> managerHolders, managerSlotHolders, staffHolders, staffPlusHudHolders, wayPoints;
    // The two ends and the arrow count are filled in together or not at all, so a count above 0
    // means both ends are there.
    std::optional<Point> beltStart, beltEnd;
    int beltArrows = 0;
    int burnings = 0;
    // The sale floor's truck and package points.
    std::optional<Point> truck, truckReady, truckSale, truckReturn, packages, packerMoney, truckArrow, truckGauge;
    std::vector<Point> packageWays;
};

// [2, 1] gives x 2, y 1 and scale 1, and [2, 1, -1] the same place mirrored. Other lengths throw,
// and so does an element that is not a number, which gives up the whole template.
Point ReadPoint(const Json& value) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) throw std::invalid_argument("a point is [x, y] or [x, y, x scale]");
    Point p{Vector3(value[0].get<float>(), value[1].get<float>(), 0.0f)};
    if (value.size() == 3) p.scaleX = value[2].get<float>();
    return p;
}

// Only a missing name counts as absent. A name that is present with a malformed value, null
// included, throws instead of being dropped quietly.
std::optional<Point> ReadOptional(const Json& entry, const char* name) {
    const auto it = entry.find(name);
    return it == entry.end() ? std::nullopt : std::optional<Point>(ReadPoint(*it));
}

// A missing list is an empty one. A bad point throws rather than being left out, because leaving
// it out would shift the slot numbers of those after it.
std::vector<Point> ReadList(const Json& entry, const char* name) {
    std::vector<Point> out;
    if (const auto it = entry.find(name); it != entry.end()) {
        for (const auto& p : *it) out.push_back(ReadPoint(p));
    }
    return out;
}

// Throws on anything that makes the template unusable; EnsureRegistered catches it and names the
// template in the log. A belt with too few arrows is milder: it is logged and the floor is built
// without it.
Spec ReadSpec(const std::string& name, const Json& entry) {
    Spec spec;
    // The type is the one required entry. None is accepted too and stands for a plain picture
    // without a controller or a view.
    const auto type = Tessary::ParseEnum<FactoryType>(entry.at("type").get<std::string>());
    if (!type) throw std::invalid_argument("unknown type");
    spec.type = *type;
    spec.background = entry.value("background", std::string());
    // Without a view point the view stands exactly on the factory's own origin at scale 1.
    spec.view = ReadOptional(entry, "view").value_or(Point{});
    spec.infoHud = ReadOptional(entry, "infoHud");
    spec.focus = ReadOptional(entry, "focus");
    spec.evLvUp = ReadOptional(entry, "evLvUp");
    spec.productHolder = ReadOptional(entry, "productHolder");
    spec.produceHolder = ReadOptional(entry, "produceHolder");
    spec.rewardBubble = ReadOptional(entry, "rewardBubble");
    spec.hole = ReadOptional(entry, "hole");
    spec.junkHolder = ReadOptional(entry, "junkHolder");
    spec.scrapHolder = ReadOptional(entry, "scrapHolder");
    spec.hpBarHolder = ReadOptional(entry, "hpBarHolder");
    spec.junkShadow = ReadOptional(entry, "junkShadow");
    spec.scrapBarHolder = ReadOptional(entry, "scrapBarHolder");
    spec.gauge = ReadOptional(entry, "gauge");
    spec.greenLight = ReadOptional(entry, "greenLight");
    spec.redLight = ReadOptional(entry, "redLight");
    spec.addFloorHud = ReadOptional(entry, "addFloorHud");
    spec.managerHolders = ReadList(entry, "managerHolders");
    spec.managerSlotHolders = ReadList(entry, "managerSlotHolders");
    spec.staffHolders = ReadList(entry, "staffHolders");
    spec.staffPlusHudHolders = ReadList(entry, "staffPlusHudHolders");
    spec.wayPoints = ReadList(entry, "wayPoints");
    spec.burnings = entry.value("burnings", 0);
    spec.truck = ReadOptional(entry, "truck");
    spec.truckReady = ReadOptional(entry, "truckReady");
    spec.truckSale = ReadOptional(entry, "truckSale");
    spec.truckReturn = ReadOptional(entry, "truckReturn");
    spec.packages = ReadOptional(entry, "packages");
    spec.packerMoney = ReadOptional(entry, "packerMoney");
    spec.truckArrow = ReadOptional(entry, "truckArrow");
    spec.truckGauge = ReadOptional(entry, "truckGauge");
    spec.packageWays = ReadList(entry, "packageWays");
    // Products ride every manufacture and sale floor along its way points; a floor without any would strand them.
    if ((spec.type == FactoryType::Manufacture || spec.type == FactoryType::Sale) && spec.wayPoints.empty()) {
        throw std::invalid_argument("a floor needs way points");
    }
    if (const auto it = entry.find("belt"); it != entry.end()) {
        // The count is read before the ends, so a belt that stays out does not need valid ends. A
        // belt without a count throws and costs the whole template.
        const int arrows = it->at("arrows").get<int>();
        if (arrows < Conveyorbelt::MIN_ARROWS) {
            LogEx::E(Log::to, "FactoryTemplates: the belt of {0} has {1} arrows, at least {2} are needed; it stays out",
                     name, arrows, Conveyorbelt::MIN_ARROWS);
        } else {
            spec.beltStart = ReadPoint(it->at("start"));
            spec.beltEnd = ReadPoint(it->at("end"));
            spec.beltArrows = arrows;
        }
    }
    return spec;
}

// Parents the new object without keeping its world placement, then sets the local values, so the
// point counts in the parent's space and follows the parent's own mirroring.
Transform* Child(Transform* parent, const std::string& name, const Point& point) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    object->transform()->localPosition(point.at);
    object->transform()->localScale(Vector3(point.scaleX, 1.0f, 1.0f));
    return object->transform();
}

// An empty reference stands for a point the template lacks, so whoever uses the holder has to test
// it.
platform::WeakRef<Transform> Optional(Transform* parent, const std::string& name, const std::optional<Point>& point) {
    return point ? platform::WeakRef<Transform>(Child(parent, name, *point)) : platform::WeakRef<Transform>();
}

std::vector<platform::WeakRef<Transform>> Holders(Transform* parent, const std::string& name,
                                                  const std::vector<Point>& points) {
    // The group sits at its parent's origin, so the points keep the parent's coordinates. It is
    // made for an empty list as well.
    Transform* group = Child(parent, name, Point{});
    std::vector<platform::WeakRef<Transform>> out;
    // Entry i of the result is point i of the file, so a slot index picks its holder directly. The
    // number in the name, as in Staff_0, follows the same count.
    for (size_t i = 0; i < points.size(); ++i) out.emplace_back(Child(group, name + "_" + std::to_string(i), points[i]));
    return out;
}

platform::SpriteRenderer* Background(GameObject& object, const std::string& sprite) {
    auto* renderer = object.AddComponent<platform::SpriteRenderer>();
    renderer->sprite(LoadSpriteByName(sprite));
    return renderer;
}

// Built once per factory and shared by its flames as a const object; each flame has its own
// Animator and so its own state.
std::shared_ptr<const platform::AnimatorController> FlameController() {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->name = "FxBurning";
    controller->states = {{"Idle", 1.0f, true}, {"Burning", 0.6f, true}};
    controller->transitions = {{"", "Burning", FxBurning::TRIGGER_BURNING}, {"", "Idle", FxBurning::TRIGGER_IDLE}};
    return controller;
}

// A bought floor springs up once: a short squash and stretch of its height (its width carries the mirroring).
std::shared_ptr<const platform::AnimationClip> PurchaseClip() {
    auto clip = std::make_shared<platform::AnimationClip>("BuyFactory");
    // The height goes to 1.1 at 0.12 seconds, dips to 0.95 at 0.26 and is back at 1 at 0.4. It
    // starts and ends at 1, the y scale Child gave the view, so playing it leaves no lasting
    // change.
    clip->SetCurve("", platform::AnimationClip::Property::LocalScaleY,
                   {{0.0f, 1.0f}, {0.12f, 1.1f}, {0.26f, 0.95f}, {0.4f, 1.0f}});
    return clip;
}

// The truck's points are children of the truck holder, and the packages' way points of the package holder, so
// each shares its parent's space with what it moves.
void BuildSalePoints(SaleFactoryView& view, const Spec& spec) {
    Transform* v = view.transform();
    // The truck and package points fall back to the origin instead of staying empty, so these
    // holders exist on every sale floor. With the truck at [2, 1] and Ready at [-1, 0], the ready
    // place is [1, 1] in the view's space, at scale 1.
    Transform* truck = Child(v, "Truck", spec.truck.value_or(Point{}));
    view.truckHolder(truck);
    view.trfTruckReady(Child(truck, "Ready", spec.truckReady.value_or(Point{})));
    view.trfTruckSale(Child(truck, "Sale", spec.truckSale.value_or(Point{})));
    view.trfTruckReturn(Child(truck, "Return", spec.truckReturn.value_or(Point{})));
    Transform* packages = Child(v, "Packages", spec.packages.value_or(Point{}));
    view.packageHolder(packages);
    FactoryView::Holders ways;
    for (size_t i = 0; i < spec.packageWays.size(); ++i) {
        ways.emplace_back(Child(packages, "Way_" + std::to_string(i), spec.packageWays[i]));
    }
    view.packageWayPoints(std::move(ways));
    // These three do stay empty when the template leaves them out, unlike the truck's own points.
    view.packerMoneyHolder(Optional(v, "PackerMoney", spec.packerMoney));
    view.truckArrowHolder(Optional(v, "TruckArrow", spec.truckArrow));
    view.truckActionGaugeHolder(Optional(v, "TruckGauge", spec.truckGauge));
    view.smallGameHolder(Child(v, "SmallGame", Point{}));
}

// A new factory kind needs a branch here and in AddView, and also in FactoryModelEx::Generate and
// FactoryController::GenerateFactories, since the kind selects the controller, view and model
// separately.
Factory* AddController(GameObject& root, FactoryType type) {
    switch (type) {
        case FactoryType::Dismantle: return root.AddComponent<DismantleFactory>();
        case FactoryType::Produce: return root.AddComponent<ProduceFactory>();
        case FactoryType::Manufacture: return root.AddComponent<ManufactureFactory>();
        case FactoryType::Sale: return root.AddComponent<SaleFactory>();
        case FactoryType::Pachinko: return root.AddComponent<PachinkoFactory>();
        default: return nullptr;
    }
}

FactoryView* AddView(GameObject& object, FactoryType type) {
    switch (type) {
        case FactoryType::Dismantle: return object.AddComponent<DismantleFactoryView>();
        case FactoryType::Produce: return object.AddComponent<ProduceFactoryView>();
        case FactoryType::Pachinko: return object.AddComponent<PachinkoFactoryView>();
        case FactoryType::Sale: return object.AddComponent<SaleFactoryView>();
        case FactoryType::Manufacture: return object.AddComponent<ManufactureFactoryView>();
        default: return object.AddComponent<FactoryView>();
    }
}

// The renderer starts without a sprite. A template without the point gets an empty reference,
// which is why the green light is tested before it is switched off.
platform::WeakRef<platform::SpriteRenderer> Light(Transform* parent, const std::string& name, const std::optional<Point>& point) {
    if (!point) return {};
    return Child(parent, name, *point)->gameObject()->AddComponent<platform::SpriteRenderer>();
}

// Fills an empty root object: the controller goes on the root, everything visible under the child
// "View". Parts that only some kinds have are chosen by casting the finished view or controller,
// so each block below is skipped for the other kinds.
void BuildFactory(GameObject& root, const Spec& spec) {
    // EnsureRegistered sends type None to a different builder, so AddController is not asked here
    // for the kind it answers with null.
    Factory* factory = AddController(root, spec.type);
    factory->kind = Unit::Kind::Factory;
    factory->type = spec.type;
    // All holders hang below this object, so the view's point moves or mirrors the whole floor at
    // once while the factory's own position stays on the floor line.
    Transform* v = Child(root.transform(), "View", spec.view);
    GameObject* viewObject = v->gameObject();
    FactoryView* view = AddView(*viewObject, spec.type);
    factory->unitView(view);
    // Kept for the whole function, as the background, the purchase clip, the belt and the flames
    // all depend on whether this is a manufacture floor.
    auto* manufacture = dynamic_cast<ManufactureFactoryView*>(view);
    if (manufacture != nullptr && !spec.background.empty()) {
        // The floor's building is the view's own sprite, which it darkens while the floor waits to be bought.
        view->factoryBg(Background(*viewObject, spec.background));
    } else if (!spec.background.empty()) {
        // Other kinds get their picture on a child of its own, so the view object itself carries
        // no sprite.
        GameObject* bg = GameObject::Create("Bg");
        bg->transform()->SetParent(v, false);
        view->factoryBg(Background(*bg, spec.background));
    }
    view->infoHudHolder(Optional(v, "InfoHud", spec.infoHud));
    view->focusHolder(Optional(v, "Focus", spec.focus));
    view->factoryEvLvUpHolder(Optional(v, "EvLvUp", spec.evLvUp));
    view->productHolder(Optional(v, "Products", spec.productHolder));
    view->managerHolders(Holders(v, "Manager", spec.managerHolders));
    view->managerSlotHolders(Holders(v, "ManagerSlot", spec.managerSlotHolders));
    view->staffHolders(Holders(v, "Staff", spec.staffHolders));
    view->staffPlusHudHolders(Holders(v, "StaffPlus", spec.staffPlusHudHolders));
    // The way points are handed over as one parent whose children are the stops, so the order of
    // the children is the order of the file. Without points no parent is made and the view is not
    // given one.
    if (!spec.wayPoints.empty()) {
        Transform* ways = Child(v, "WayPoints", Point{});
        for (size_t i = 0; i < spec.wayPoints.size(); ++i) Child(ways, "Way_" + std::to_string(i), spec.wayPoints[i]);
        view->wayPointHolder(ways);
    }
    if (auto* dismantle = dynamic_cast<DismantleFactory*>(factory)) {
        // This holder goes to the controller and not to the view, because the dismantle factory is
        // the one that generates the produce factory.
        dismantle->produceFactoryHolder = Optional(v, "ProduceHolder", spec.produceHolder);
    }
    if (auto* dismantle = dynamic_cast<DismantleFactoryView*>(view)) {
        dismantle->hole(Optional(v, "Hole", spec.hole));
        dismantle->junkHolder(Optional(v, "JunkHolder", spec.junkHolder));
        dismantle->scrapHolder(Optional(v, "ScrapHolder", spec.scrapHolder));
        dismantle->hpBarHolder(Optional(v, "HpBar", spec.hpBarHolder));
        dismantle->trfJunkShadow(Optional(v, "JunkShadow", spec.junkShadow));
        // Taps anywhere around the junk hit it.
        const Vector3 junkAt = spec.junkHolder ? spec.junkHolder->at : Vector3();
        (void)UnitViewClicker::AddTapArea(v, view, 4.0f, 3.0f, junkAt.x, junkAt.y);
    }
    if (auto* produce = dynamic_cast<ProduceFactoryView*>(view)) {
        produce->scrapBarHolder(Optional(v, "ScrapBar", spec.scrapBarHolder));
        produce->gaugeMask(Optional(v, "GaugeMask", spec.gauge));
        produce->greenLight(Light(v, "GreenLight", spec.greenLight));
        if (produce->greenLight()) produce->greenLight()->gameObject()->SetActive(false);  // one light at a time
        produce->redLight(Light(v, "RedLight", spec.redLight));
    }
    if (manufacture != nullptr) {
        manufacture->addFloorHudHolder(Optional(v, "AddFloorHud", spec.addFloorHud));
        // The clip drives the scale of the object that holds it, so it has to sit on the view
        // object, where the building's sprite and all holders stretch together.
        auto* clips = viewObject->AddComponent<platform::Animation>();
        clips->clip(PurchaseClip());
        auto* player = viewObject->AddComponent<AnimationPlayer>();
        player->anim(clips);
        manufacture->anim(player);
    }
    if (auto* pachinko = dynamic_cast<PachinkoFactoryView*>(view)) {
        pachinko->hudRewardBubbleHolder(Optional(v, "RewardBubble", spec.rewardBubble));
        (void)UnitViewClicker::AddTapArea(v, view, 4.0f, 3.0f);  // a tap on the machine starts a game
    }
    // ReadSpec sets the count only after reading both ends, so they can be dereferenced here
    // without a test.
    if (spec.beltArrows > 0) {
        Transform* beltObject = Child(v, "Belt", Point{});
        auto* belt = beltObject->gameObject()->AddComponent<Conveyorbelt>();
        // The ends are children of the belt object and so are the arrows, which puts them all in
        // one space. From x 3 to x -3 the arrows get scale -1, and the other way round 1.
        Transform* start = Child(beltObject, "Start", *spec.beltStart);
        belt->SetEnds(start, Child(beltObject, "End", *spec.beltEnd));
        // The arrows point the way they travel, from the start towards the end.
        const Point arrowPoint{Vector3(), spec.beltEnd->at.x < spec.beltStart->at.x ? -1.0f : 1.0f};
        for (int i = 0; i < spec.beltArrows; ++i) {
            Transform* arrow = Child(beltObject, "Arrow_" + std::to_string(i), arrowPoint);
            Background(*arrow->gameObject(), "Conveyor_Arrow");
            belt->AddArrow(arrow->gameObject()->AddComponent<ConveyorArrow>());
        }
        // A belt is built for any kind whose template has one, but only sale and manufacture views
        // receive a reference to it.
        if (auto* sale = dynamic_cast<SaleFactoryView*>(view)) sale->belt(belt);
        if (manufacture != nullptr) manufacture->belts({belt});
    }
    if (auto* sale = dynamic_cast<SaleFactoryView*>(view)) BuildSalePoints(*sale, spec);
    if (spec.burnings > 0) {
        Transform* flames = Child(v, "Burnings", Point{});
        const auto controller = FlameController();
        std::vector<platform::WeakRef<FxBurning>> burnings;
        for (int i = 0; i < spec.burnings; ++i) {
            // Flame i burns at staff place i, and flames beyond the staff places go to the view's
            // origin. With 3 flames and 2 places, the third stands at the origin. Both groups lie
            // at the origin of the view, so the same coordinates meet.
            const Point at = static_cast<size_t>(i) < spec.staffHolders.size() ? spec.staffHolders[static_cast<size_t>(i)] : Point{};
            Transform* flame = Child(flames, "Burning_" + std::to_string(i), at);
            auto* animator = flame->gameObject()->AddComponent<platform::Animator>();
            animator->runtimeAnimatorController(controller);
            auto* fx = flame->gameObject()->AddComponent<FxBurning>();
            // The component needs its animator handed over, as nothing else here links the two.
            fx->anim = animator;
            burnings.emplace_back(fx);
        }
        // The list is moved out last, once every flame is complete; other kinds keep the flame
        // objects but get no list of them.
        if (manufacture != nullptr) manufacture->fxBurnings(std::move(burnings));
    }
}

}  // namespace

// May be called before every build of a world, as GenerateFactories does: paths already registered
// are left alone. The asset is still read and checked each time.
void FactoryTemplates::EnsureRegistered() {
    const platform::TextAsset* asset = platform::Resources::Load<platform::TextAsset>(ASSET);
    if (asset == nullptr) {
        LogEx::E(Log::to, "FactoryTemplates: no factory templates");
        return;
    }
    // With exceptions switched off, a syntax error gives a discarded value. It is tested first
    // below, before the text is treated as an object.
    const Json json = Json::parse(asset->text(), nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("templates") || !json["templates"].is_object()) {
        LogEx::E(Log::to, "FactoryTemplates: the file has no \"templates\" object");
        return;
    }
    for (const auto& [name, entry] : json["templates"].items()) {
        Spec spec;
        // Covers the checks of ReadSpec as well as the JSON library's own errors for missing names
        // and wrong types, so one bad template costs only itself.
        try {
            spec = ReadSpec(name, entry);
        } catch (const std::exception& e) {
            LogEx::E(Log::to, "FactoryTemplates: template " + name + " is broken: " + e.what());
            continue;
        }
        // The folder is part of the registered path and must match the one used on lookup:
        // CreateFactory asks for factories under PATH_PREFAB_Factory with the row's prefab name.
        const std::string folder =
            spec.type == FactoryType::None ? ResourceManager::PATH_PREFAB : ResourceManager::PATH_PREFAB_Factory;
        const std::string path = folder + name;
        // The first registration of a path wins, so a later call does not replace a builder that
        // is already in use.
        if (platform::Prefab::Find(path) != nullptr) continue;
        if (spec.type == FactoryType::None) {
            platform::Prefab::Register(path, [spec](GameObject& root) { Background(root, spec.background); });
        } else {
            // The Spec is captured by value because the builder outlives this loop and runs for
            // later instances.
            platform::Prefab::Register(path, [spec](GameObject& root) { BuildFactory(root, spec); });
        }
    }
}
