/*
 * Registers the world map popup as a prefab that is built by code. BuildWorldMap puts together the
 * shade, panel, title, one chapter for each main-world key, the man and the close control; the
 * chapters take their spots from a layout asset. Points and lines are not created here: each
 * chapter drawer receives their builder functions as templates. Animator controllers supply the
 * timing, and clip-end listeners turn the end of a state into calls on the view or the man, so
 * state names have to agree between the two.
 */
#include "modes/WorldMapTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "kinds/WorldType.h"
#include "modes/TemplateParts.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/SkeletonManifest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "tables/Chapter.h"
#include "ui/UISpineRenderer.h"
#include "ui/progression/UIChapterDrawer.h"
#include "ui/progression/UIPopWorldMapRenewalParam.h"
#include "ui/progression/UIPopWorldMapRenewalView.h"
#include "ui/progression/UIWorldMapChapter.h"
#include "ui/progression/UIWorldMapChapterHandler.h"
#include "ui/progression/UIWorldMapDrawer.h"
#include "ui/progression/UIWorldMapLine.h"
#include "ui/progression/UIWorldMapManager.h"
#include "ui/progression/UIWorldMapPoint.h"
#include "ui/text/TMPText.h"

namespace {

using namespace TemplateParts;
using platform::AnimatorController;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using Controller = std::shared_ptr<const AnimatorController>;

constexpr Vector2 WORLD_MAP_CENTRE = {0.5f, 0.5f};
constexpr const char* MAN_SKELETON = "Spine/UI/WorldMapMan";

// Opening runs "Open" then "Ready"; their ends call the view's OnReadyToPlay and OnOpenComplete. "Play" lasts
// while a travel runs; "AppearClose" brings the close control in at its end.
constexpr float OPEN_SEC = 0.6f;
// Follows OPEN_SEC, so OnOpenComplete comes about 1.0 s after the popup starts to open (0.6 +
// 0.4).
constexpr float READY_SEC = 0.4f;
constexpr float APPEAR_CLOSE_SEC = 0.5f;
// Kept short because the man's skeleton calls come at the end of a clip: the walk starts about
// 0.05 s after its trigger.
constexpr float MAN_CLIP_SEC = 0.05f;

// Built on the first call and shared by every popup after that; it is handed out as const, so no
// user can change it for the others.
Controller PopupController() {
    static const Controller controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "UIPopWorldMapRenewal";
        // Open passes to Ready by itself once it has played, while Play and AppearClose wait for
        // their triggers. Play is the one state that loops, and the clip-end listener has no case
        // for it.
        c->states = {{"Open", OPEN_SEC, false, 1.0f},
                     {"Ready", READY_SEC, false, 1.0f},
                     {"Play", 1.0f, true, 1.0f},
                     {"AppearClose", APPEAR_CLOSE_SEC, false, 1.0f}};
        // "AppearClose" before "Play": a map that plays nothing fires both, close first, and must stay closable.
        c->transitions = {{"", "AppearClose", "AppearClose", false, 1.0f, 0.0f},
                          {"Open", "Ready", "", true, 1.0f, 0.0f},
                          {"Ready", "Play", "Play", false, 1.0f, 0.0f}};
        return Controller(std::move(c));
    }();
    return controller;
}

// One short state per trigger, each reachable from any other.
Controller TriggerController(const std::string& name, const std::vector<std::string>& states, float length) {
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    // Idle comes first and no transition leads back to it: after a trigger the animator stays in
    // that state until another trigger fires.
    c->states.push_back({"Idle", 1.0f, true, 1.0f});
    for (const std::string& state : states) {
        c->states.push_back({state, length, false, 1.0f});
        // The state's name is also its trigger's name, so renaming one renames both. Three names
        // give four states, Idle included, and three transitions.
        c->transitions.push_back({"", state, state, false, 1.0f, 0.0f});
    }
    return Controller(std::move(c));
}

Controller PointController() {
    static const Controller c =
        TriggerController("UIWorldMapPoint", {"Dirty", "Clean", "Current", "CurrentToClean", "DirtyToCurrent"}, 0.5f);
    return c;
}

Controller ChapterController() {
    static const Controller c = TriggerController("UIWorldMapChapter", {"Disappear", "Appear", "Current"}, 1.0f);
    return c;
}

// BuildMan's listener compares against these three names; a name changed here alone would leave
// its case unreached.
Controller ManController() {
    static const Controller c = TriggerController("UIWorldMapManager", {"Appear", "Disappear", "Walk"}, MAN_CLIP_SEC);
    return c;
}

// The state info is compared by hash, so the text must match the controller's state name exactly,
// case included.
bool Is(const platform::AnimatorStateInfo& info, const char* state) {
    return info.shortNameHash == platform::Animator::StringToHash(state);
}

void BuildPoint(GameObject& root) {
    Rect(&root)->sizeDelta({96.0f, 96.0f});
    auto* point = root.AddComponent<UIWorldMapPoint>();
    point->mark = Picture(Stretch(Ui("Mark", root.transform())), "UI/Button");
    platform::Label* name = Text("WorldName", root.transform());
    // Sits 78 below the centre, beyond the mark's half height of 48, so the name does not start on
    // top of the mark.
    Place(name->gameObject(), WORLD_MAP_CENTRE, {0.0f, -78.0f}, {320.0f, 50.0f});
    name->fontSize(28.0f);
    point->txtWorldName = name->gameObject()->AddComponent<UI::TMPText>();
    auto* anim = root.AddComponent<platform::Animator>();
    anim->runtimeAnimatorController(PointController());
    point->anim = anim;
}

// The root's own image is the dark track and the fill lies over it, so the slider's value shows
// how much of the line is lit.
void BuildLine(GameObject& root) {
    root.AddComponent<platform::Image>()->color(platform::Color(0.2f, 0.22f, 0.26f, 1.0f));
    auto* line = root.AddComponent<UIWorldMapLine>();
    auto* slider = root.AddComponent<platform::Slider>();
    GameObject* fill = Stretch(Ui("Fill", root.transform()));
    fill->AddComponent<platform::Image>()->color(platform::Color(1.0f, 0.78f, 0.2f, 1.0f));
    slider->fillRect(Rect(fill));
    // Starts empty without telling any listener of a change.
    slider->SetValueWithoutNotify(0.0f);
    line->slider = slider;
    auto* drawer = root.AddComponent<UIWorldMapDrawer>();
    drawer->rt = Rect(&root);
}

// The authored spots of each chapter; none (logged) when the layout is missing or broken.
nlohmann::json ReadLayout() {
    const auto* asset = platform::Resources::Load<platform::TextAsset>(WorldMapTemplates::LAYOUT_ASSET);
    if (asset == nullptr) {
        LogEx::E(Log::UI, "WorldMapLayout: no world map layout");
        // An empty object makes every later lookup miss, so the map still opens, with chapters
        // that have no spots.
        return nlohmann::json::object();
    }
    // With exceptions turned off, broken text yields a discarded value instead of a throw. The
    // checks that follow run in order: the type is known to be an object before "chapters" is read
    // by key.
    nlohmann::json json = nlohmann::json::parse(asset->text(), nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("chapters") || !json["chapters"].is_object()) {
        LogEx::E(Log::UI, "WorldMapLayout: the file has no \"chapters\" object");
        return nlohmann::json::object();
    }
    return json["chapters"];
}

// A chapter absent from the layout arrives as a null value, fails the array test and is built
// without spots.
void BuildChapter(Transform* parent, const std::string& chapterKey, const nlohmann::json& spots) {
    GameObject* object = Stretch(Ui(chapterKey, parent));
    auto* chapter = object->AddComponent<UIWorldMapChapter>();
    auto* anim = object->AddComponent<platform::Animator>();
    anim->runtimeAnimatorController(ChapterController());
    chapter->anim = anim;
    GameObject* drawerObject = Stretch(Ui("Drawer", object->transform()));
    auto* drawer = drawerObject->AddComponent<UIChapterDrawer>();
    // Spots, lines and points are created in this order so that points are drawn over the lines
    // that join them.
    drawer->spotHolder = Stretch(Ui("Spots", drawerObject->transform()))->transform();
    drawer->lineHolder = Stretch(Ui("Lines", drawerObject->transform()))->transform();
    drawer->pointHolder = Stretch(Ui("Points", drawerObject->transform()))->transform();
    // These are functions, not objects: the drawer can run them on a fresh object for each point
    // or line it needs.
    drawer->pfPoint = &BuildPoint;
    drawer->pfLine = &BuildLine;
    if (spots.is_array()) {
        int i = 0;
        for (const auto& spot : spots) {
            // Tested before the values are read, because get<float>() throws on anything that is
            // not a number. A bad spot is logged and the rest are still used.
            if (!spot.is_array() || spot.size() != 2 || !spot[0].is_number() || !spot[1].is_number()) {
                LogEx::E(Log::UI, "WorldMapLayout: a spot of " + chapterKey + " is not an [x, y] position");
                continue;
            }
            // The counter moves only for accepted spots, so names have no gaps: [[0, 100], "x",
            // [50, 200]] gives Spot_0 and Spot_1.
            Place(Ui("Spot_" + std::to_string(i++), drawer->spotHolder.get()), WORLD_MAP_CENTRE,
                  {spot[0].get<float>(), spot[1].get<float>()}, {10.0f, 10.0f});
        }
    }
    chapter->drawer = drawer;
}

// The man's component, animator and renderer sit on the outer object and the skeleton graphic on a
// child, raised by 40.
void BuildMan(UIPopWorldMapRenewalView* view, Transform* parent) {
    GameObject* object = Place(Ui("Man", parent), WORLD_MAP_CENTRE, {0.0f, 0.0f}, {110.0f, 150.0f});
    auto* man = object->AddComponent<UIWorldMapManager>();
    auto* anim = object->AddComponent<platform::Animator>();
    anim->runtimeAnimatorController(ManController());
    man->anim = anim;
    GameObject* body = Place(Ui("Skeleton", object->transform()), WORLD_MAP_CENTRE, {0.0f, 40.0f}, {110.0f, 150.0f});
    auto* graphic = body->AddComponent<platform::SkeletonGraphic>();
    graphic->skeletonDataAsset(platform::SkeletonManifest::LoadSkeleton(MAN_SKELETON));
    graphic->raycastTarget(false);
    man->render = object->AddComponent<UISpineRenderer>();
    // The skeleton calls of the man's clips.
    (void)anim->AddClipEndListener([self = platform::WeakRef<UIWorldMapManager>(man)](
                                       platform::Animator&, const platform::AnimatorStateInfo& info) {
        // The listener holds a weak reference, so a clip that ends after the man is destroyed is
        // ignored.
        UIWorldMapManager* m = self.get();
        if (m == nullptr) return;
        if (Is(info, "Appear")) {
            m->OnPlayAppearSpineAnimation();
        } else if (Is(info, "Walk")) {
            m->OnPlayWalkSpineAnimation();
        } else if (Is(info, "Disappear")) {
            // Switched off at the end of the clip, not at the trigger, since the animator sits on
            // this same object and has to finish first.
            m->gameObject()->SetActive(false);
        }
    });
    // The man starts hidden; the view keeps him for when a travel needs him.
    object->SetActive(false);
    view->man = man;
}

void BuildWorldMap(GameObject& root) {
    (void)Picture(Stretch(Ui("Shade", root.transform())), "UI/Popup_Shade");
    (void)Picture(Place(Ui("Panel", root.transform()), WORLD_MAP_CENTRE, {0.0f, 0.0f}, {1000.0f, 1600.0f}),
                  "UI/Popup_Panel");
    auto* view = root.AddComponent<UIPopWorldMapRenewalView>();
    auto* anim = root.AddComponent<platform::Animator>();
    anim->runtimeAnimatorController(PopupController());
    view->anim = anim;
    Transform* t = root.transform();

    platform::Label* title = Text("ChapterName", t);
    Place(title->gameObject(), {0.5f, 1.0f}, {0.0f, -180.0f}, {900.0f, 100.0f});
    title->fontSize(56.0f);
    view->txtChapterName = title->gameObject()->AddComponent<UI::TMPText>();

    GameObject* handlerObject = Stretch(Ui("Chapters", t));
    auto* handler = handlerObject->AddComponent<UIWorldMapChapterHandler>();
    // Read once for all chapters. It stays const, so a lookup cannot add missing keys.
    const nlohmann::json layout = ReadLayout();
    for (const std::string& key : Tables::Chapter::GetChapters(WorldType::Main)) {
        const auto spots = layout.find(key);
        BuildChapter(handlerObject->transform(), key, spots != layout.end() ? *spots : nlohmann::json());
    }
    // Called after the loop, when all the chapters are in place under the handler.
    handler->Set();
    view->chapterHandler = handler;
    // Built after the chapters, so the man is drawn over their points and lines.
    BuildMan(view, t);

    // The close control comes in when "AppearClose" has played.
    platform::Button* close = CaptionButton(t, "BtnClose", "Lo_UI_Close", {0.5f, 0.0f}, {0.0f, 160.0f},
                                            {420.0f, 120.0f});
    (void)close->onClick().AddListener([self = platform::WeakRef<UIPopWorldMapRenewalView>(view)] {
        if (UIPopWorldMapRenewalView* v = self.get()) v->OnCloseSelf();
    });
    // Inactive until the listener below sees AppearClose end, so the player cannot close the map
    // with it before then.
    close->gameObject()->SetActive(false);
    (void)anim->AddClipEndListener(
        [self = platform::WeakRef<UIPopWorldMapRenewalView>(view),
         button = platform::WeakRef<GameObject>(close->gameObject())](platform::Animator&,
                                                                     const platform::AnimatorStateInfo& info) {
            UIPopWorldMapRenewalView* v = self.get();
            if (v == nullptr) return;
            if (Is(info, "Open")) {
                v->OnReadyToPlay();
            } else if (Is(info, "Ready")) {
                v->OnOpenComplete();
            } else if (Is(info, "AppearClose")) {
                // The button has a weak reference of its own, as it is a separate object from the
                // view and may be gone by itself.
                if (GameObject* b = button.get()) b->SetActive(true);
            }
        });
}

}  // namespace

// Stores only the function under the joined path and name, and builds nothing yet. It has to run
// before the popup is first loaded by that name.
void WorldMapTemplates::Register() {
    platform::Prefab::Register(std::string(UIPopWorldMapRenewalParam::POPUP_PATH) +
                                   UIPopWorldMapRenewalParam::POPUP_NAME,
                               &BuildWorldMap);
}
