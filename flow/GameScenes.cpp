/*
 * Builds the game's scenes and popups in code instead of loading them from scene files. Register
 * hands one builder per scene to SceneManager and one per popup to Prefab, so it has to run before
 * any of them is opened. The small helpers at the top make and place UI objects; the builders
 * combine them, add the components and wire these to each other, mostly through weak references.
 * Intro creates the managers that later scenes rely on, and Lobby and Event share the same world
 * and root.
 */
#include "flow/GameScenes.h"

#include <string>

#include "Tessary/Sound/SoundPlayer.h"
#include "Tessary/Seq/SeqProc.h"
#include "Tessary/Text/StringEx.h"
#include "flow/GameMode.h"
#include "flow/InternetVerifyer.h"
#include "flow/MiniGameHolder.h"
#include "flow/Intro.h"
#include "flow/SceneType.h"
#include "flow/SoundManager.h"
#include "flow/Title.h"
#include "flow/UILoading.h"
#include "flow/UITransition.h"
#include "flow/WorldHolder.h"
#include "flow/WorldView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "services/UIPopInternetCheckView.h"
#include "services/UIPopTermsParam.h"
#include "services/UIPopTermsView.h"
#include "services/UIPopInternetCheckParam.h"
#include "ui/RewardObjectManager.h"
#include "ui/UIPopConfirmYesOrNoView.h"
#include "ui/UIConfig.h"
#include "ui/UIPopNotificationView.h"
#include "ui/hud/HUDManager.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UIRootBase.h"
#include "ui/lobby/UIRootLobby.h"
#include "ui/lobby/UIRootMiniGame.h"
#include "ui/lobby/UITitleView.h"
#include "ui/text/TMPText.h"
#include "ui/text/TMPTextLocal.h"
#include "world/CameraManager.h"
#include "world/WorldCameraRig.h"
#include "world/WorldLayers.h"

namespace {

using platform::GameObject;
using platform::Transform;

// UI objects are created with a RectTransform in place of the plain Transform; Rect and everything
// that places objects depend on it.
GameObject* Ui(const std::string& name, Transform* parent) {
    return GameObject::CreateWith<platform::RectTransform>(name, parent);
}

// The cast is unchecked, so this may only be given objects that have a RectTransform, such as
// those from Ui.
platform::RectTransform* Rect(GameObject* object) { return static_cast<platform::RectTransform*>(object->transform()); }

// Over the whole of the parent's rectangle.
GameObject* Stretch(GameObject* object) {
    platform::RectTransform* rt = Rect(object);
    rt->anchorMin({0.0f, 0.0f});
    rt->anchorMax({1.0f, 1.0f});
    // The size is counted from the span between the anchors, so zero means exactly the parent's
    // size, also after the parent is resized.
    rt->sizeDelta({0.0f, 0.0f});
    rt->anchoredPosition({0.0f, 0.0f});
    return object;
}

// A rectangle of the given size whose centre stands at `offset` from the anchor point (fractions of the parent).
GameObject* Place(GameObject* object, platform::Vector2 anchor, platform::Vector2 offset, platform::Vector2 size) {
    platform::RectTransform* rt = Rect(object);
    // With both anchors on one point the size stays fixed while the position follows the parent.
    // In a parent of 1080 by 1920, the anchor {0.5, 0.68} lies 540 across and 1305.6 up.
    rt->anchorMin(anchor);
    rt->anchorMax(anchor);
    rt->sizeDelta(size);
    rt->anchoredPosition(offset);
    return object;
}

// An image showing the manifest's sprite at `path`.
platform::Image* Picture(GameObject* object, const char* path) {
    auto* image = object->AddComponent<platform::Image>();
    image->sprite(platform::SpriteManifest::LoadSprite(path));
    return image;
}

// The text may be left out for labels that are filled later, such as the title's status line.
platform::Label* Text(const std::string& name, Transform* parent, const std::string& text = std::string()) {
    auto* label = Ui(name, parent)->AddComponent<platform::Label>();
    label->text(text);
    return label;
}

// A screen-space canvas on the object, kept over the whole screen; a higher order draws over a lower one.
void MakeCanvas(GameObject* object, int order) { object->AddComponent<platform::Canvas>()->sortingOrder(order); }

// A button with its caption (the text of the key), centred at `offset` from the middle of the view's screen; a
// click runs `click` on the view while it stands.
template <class TView, class TClick>
platform::Button* ButtonDoing(TView* view, const std::string& name, const std::string& caption,
                              platform::Vector2 offset, TClick click) {
    // The button becomes a child of the view's own object, so it appears and goes with the view.
    GameObject* object = Place(Ui(name, view->gameObject()->transform()), {0.5f, 0.5f}, offset, {640.0f, 120.0f});
    auto* image = Picture(object, "UI/Button");
    auto* button = object->AddComponent<platform::Button>();
    // The picture just added is the graphic the button acts on, so it has to exist before this.
    button->targetGraphic(image);
    platform::Label* text = Text("Text", object->transform(), StringEx::ToLang(caption));
    // The caption is already filled in above; the key is kept here as well, so the text can be
    // looked up again when the language changes.
    text->gameObject()->AddComponent<UI::TMPTextLocal>()->localizeKey = caption;
    Stretch(text->gameObject());
    text->fontSize(40.0f);
    (void)button->onClick().AddListener([self = platform::WeakRef<TView>(view), click] {
        // The listener holds the view weakly, so it neither keeps the view alive nor calls into
        // one that is gone.
        if (TView* v = self.get()) click(*v);
    });
    return button;
}

// The method is a template argument, so the click handler needs no captured state and a wrong
// method name fails to compile.
template <class TView, void (TView::*Click)()>
platform::Button* ButtonFor(TView* view, const std::string& name, const std::string& caption,
                            platform::Vector2 offset) {
    return ButtonDoing(view, name, caption, offset, [](TView& v) { (v.*Click)(); });
}

// The UI root of a scene with its four parents, each over the whole screen: the scene's canvas, drawn over the
// world, with its screens under popups, toasts and popovers in that order.
template <class TRoot>
TRoot* BuildRoot(const std::string& name) {
    // No parent is given, so the root stands at the top of the scene.
    GameObject* object = Ui(name, nullptr);
    MakeCanvas(object, GameScenes::SCENE_CANVAS_ORDER);
    auto* root = object->AddComponent<TRoot>();
    const auto layer = [object](const char* layerName) {
        return platform::WeakRef<Transform>(Stretch(Ui(layerName, object->transform()))->transform());
    };
    // The layers are siblings and a later one draws over an earlier one, so the order of these
    // four calls is the drawing order.
    root->UICanvasRoot = layer("Canvas");
    root->UIPopupRoot = layer("Popup");
    root->UIToastRoot = layer("Toast");
    root->UIPopoverRoot = layer("Popover");
    return root;
}

// The lobby and event root: the scene's root with the gold-rush layer over the screens, and the HUD holder, a
// world-space canvas that the HUD camera draws, so the elements that follow world objects stand in its view.
void BuildLobbyRoot(const GameObject* cameraRig) {
    auto* root = BuildRoot<UIRootLobby>("UIRootLobby");
    GameObject* rush = Stretch(Ui("Rush", root->transform()));
    // Rush is added as the fifth child, after Canvas 0, Popup 1, Toast 2 and Popover 3. Index 1
    // moves it directly above the screens and pushes the popups to 2, so they still cover it.
    rush->transform()->SetSiblingIndex(1);
    root->rushHolder = platform::WeakRef<Transform>(rush->transform());
    GameObject* hud = Ui("HUD", nullptr);
    // The layer is what ties the holder to the HUD camera's view.
    hud->layer(WorldLayers::Hud);
    auto* canvas = hud->AddComponent<platform::Canvas>();
    canvas->renderMode(platform::Canvas::RenderMode::WorldSpace);
    // The camera comes from the rig, which must therefore be built already; without a
    // CameraManager on it the canvas is left with no camera set.
    if (const CameraManager* cameras = cameraRig->GetComponent<CameraManager>()) canvas->worldCamera(cameras->hudCam.get());
    // A hundred canvas units make one world unit, as the sprites' pixels do.
    hud->transform()->localScale(platform::Vector3(0.01f, 0.01f, 1.0f));
    root->hudHolder = platform::WeakRef<Transform>(hud->transform());
}

// A game mode is a component on an object of its own; adding it is all that a scene does to choose
// its mode.
template <class TMode>
void ModeObject(const std::string& name) {
    (void)GameObject::Create(name)->AddComponent<TMode>();
}

// The world of the lobby and the event scenes: its view, the parents of its objects and the HUD registry.
void BuildWorld() {
    GameObject* world = GameObject::Create("World");
    (void)world->AddComponent<WorldView>();
    auto* holder = world->AddComponent<WorldHolder>();
    // Each holder is a child of World, so it moves and is destroyed together with it.
    const auto parent = [world](const char* name) {
        return platform::WeakRef<Transform>(GameObject::Create(name, world->transform())->transform());
    };
    // WorldHolder gets weak references only; the scene's object tree owns the objects.
    holder->background = parent("Background");
    holder->junk = parent("Junk");
    holder->scrap = parent("Scrap");
    holder->product = parent("Product");
    holder->Factory = parent("Factory");
    holder->manager = parent("Manager");
    holder->fx = parent("Fx");
    holder->worldHud = parent("WorldHud");
    holder->rush = parent("Rush");
    (void)GameObject::Create("HUDManager")->AddComponent<HUDManager>();
    (void)GameObject::Create("RewardObjectManager")->AddComponent<Tessary::RewardObjectManager>();
}

// The first scene: the game's start and the persistent managers every later scene relies on.
void BuildIntro(platform::Scene&) {
    // The three covers below are children of this canvas, in drawing order: the transition, then
    // the loading overlay, then the screen lock on top.
    GameObject* ui = Ui("UIManager", nullptr);
    // Its covers go over every scene's screens.
    MakeCanvas(ui, GameScenes::COVER_CANVAS_ORDER);
    auto* manager = ui->AddComponent<UIManager>();

    GameObject* cover = Stretch(Ui("Transition", ui->transform()));
    auto* animator = cover->AddComponent<platform::Animator>();
    // The controller is made from the two durations, so the closing and opening times are changed
    // in GameScenes and not here.
    animator->runtimeAnimatorController(
        UITransition::MakeController(GameScenes::TRANSITION_CLOSE_SEC, GameScenes::TRANSITION_OPEN_SEC));
    auto* transition = cover->AddComponent<UITransition>();
    transition->anim = animator;
    (void)Picture(cover, "UI/Transition_Cover");
    // The cover starts hidden, as it would otherwise lie over the first screen.
    cover->SetActive(false);
    manager->Transition = platform::WeakRef<UITransition>(transition);

    // UILoading sits on an object that stays active, and only its Overlay child is switched off,
    // so the component is still reachable while nothing shows.
    GameObject* loadingObject = Stretch(Ui("Loading", ui->transform()));
    auto* loading = loadingObject->AddComponent<UILoading>();
    GameObject* overlay = Stretch(Ui("Overlay", loadingObject->transform()));
    (void)Picture(overlay, "UI/Loading_Overlay");
    overlay->SetActive(false);
    loading->objLoading = platform::WeakRef<GameObject>(overlay);
    manager->Loading = platform::WeakRef<UILoading>(loading);

    // The lock is a picture over the whole screen; UIManager receives the object itself, since
    // showing it is only a matter of making it active.
    GameObject* lock = Stretch(Ui("ScreenLock", ui->transform()));
    (void)Picture(lock, "UI/Screen_Lock");
    lock->SetActive(false);
    manager->ScreenLock = platform::WeakRef<GameObject>(lock);

    // The player is added as a child before the SoundManager component, so it is already there
    // when the manager is created.
    GameObject* sound = GameObject::Create("SoundManager");
    (void)GameObject::Create("SoundPlayer", sound->transform())->AddComponent<Tessary::SoundPlayer>();
    (void)sound->AddComponent<SoundManager>();

    (void)GameObject::Create("InternetVerifyer")->AddComponent<InternetVerifyer>();

    // The mode comes last, when the UI, sound and internet managers exist for it to use.
    ModeObject<GM::Intro>("Intro");
}

void BuildTitle(platform::Scene&) {
    // The mode and its SeqProc share one object, so either can be found from the other.
    GameObject* mode = GameObject::Create("Title");
    (void)mode->AddComponent<GM::Title>();
    (void)mode->AddComponent<Tessary::SeqProc>();

    auto* root = BuildRoot<UIRootBase>("UIRoot");
    // The view goes under the screens' layer, so the terms and notice popups appear over it.
    GameObject* viewObject = Stretch(Ui("UITitleView", root->UICanvasRoot.get()));
    auto* view = viewObject->AddComponent<UITitleView>();
    Transform* screen = viewObject->transform();

    (void)Picture(Stretch(Ui("Background", screen)), "UI/Title_Background");
    (void)Picture(Place(Ui("Logo", screen), {0.5f, 0.68f}, {0.0f, 0.0f}, {820.0f, 340.0f}), "UI/Title_Logo");

    // The bar along the lower part of the screen, its percentage over it and the status line under it.
    constexpr platform::Vector2 BAR_ANCHOR = {0.5f, 0.16f};
    GameObject* barObject = Place(Ui("LoadingBar", screen), BAR_ANCHOR, {0.0f, 0.0f}, {840.0f, 48.0f});
    (void)Picture(barObject, "UI/Title_LoadingBar");
    auto* bar = barObject->AddComponent<platform::Slider>();
    // The fill starts over the whole bar; as the slider's fill rectangle it is then sized by the
    // slider's value.
    GameObject* fill = Stretch(Ui("Fill", barObject->transform()));
    (void)Picture(fill, "UI/Title_LoadingFill");
    bar->fillRect(Rect(fill));
    view->loadingBar = platform::WeakRef<platform::Slider>(bar);

    platform::Label* value = Text("LoadingValue", screen, "0%");
    // The labels around the bar use the bar's own anchor with an offset, so they stay with it at
    // any screen height.
    Place(value->gameObject(), BAR_ANCHOR, {0.0f, 70.0f}, {400.0f, 56.0f});
    value->fontSize(44.0f);
    view->txtLoadingValue = platform::WeakRef<UI::UIText>(value->gameObject()->AddComponent<UI::TMPText>());
    // The status ends where its dots begin.
    platform::Label* status = Text("Status", screen);
    // The centre at -60 and the width of 720 make the status run from -420 to 300. The dots,
    // centred at 360 and 120 wide, run from 300 to 420, so the two meet at 300 and together are as
    // wide as the 840 bar.
    Place(status->gameObject(), BAR_ANCHOR, {-60.0f, -76.0f}, {720.0f, 48.0f});
    status->alignment(platform::Label::Alignment::Right);
    view->txtStatus = platform::WeakRef<UI::UIText>(status->gameObject()->AddComponent<UI::TMPText>());
    platform::Label* dots = Text("StatusDots", screen);
    // The dots have their own label, aligned left, so a changing number of them does not shift the
    // status text.
    Place(dots->gameObject(), BAR_ANCHOR, {360.0f, -76.0f}, {120.0f, 48.0f});
    dots->alignment(platform::Label::Alignment::Left);
    view->txtStatusDots = platform::WeakRef<UI::UIText>(dots->gameObject()->AddComponent<UI::TMPText>());
    platform::Label* version = Text("Version", screen);
    // Anchored to the bottom edge: 40 high with its centre 60 up, the line lies between 40 and 80
    // units above it.
    Place(version->gameObject(), {0.5f, 0.0f}, {0.0f, 60.0f}, {1000.0f, 40.0f});
    version->fontSize(28.0f);
    view->txtVersion = platform::WeakRef<UI::UIText>(version->gameObject()->AddComponent<UI::TMPText>());
}

// A popup's shade over the screen behind it (which also keeps clicks from what is under it) and its panel.
void PopupBack(GameObject& root, platform::Vector2 panelSize) {
    (void)Picture(Stretch(Ui("Shade", root.transform())), "UI/Popup_Shade");
    (void)Picture(Place(Ui("Panel", root.transform()), {0.5f, 0.5f}, {0.0f, 0.0f}, panelSize), "UI/Popup_Panel");
}

// The text of the key, in the player's language, and again in a new one.
platform::Label* PopupText(GameObject& root, const char* name, const char* key, platform::Vector2 offset) {
    // The width of 820 leaves a margin of 40 on both sides of the 900 wide panels.
    platform::Label* label = Text(name, root.transform(), StringEx::ToLang(key));
    label->gameObject()->AddComponent<UI::TMPTextLocal>()->localizeKey = key;
    Place(label->gameObject(), {0.5f, 0.5f}, offset, {820.0f, 120.0f});
    label->fontSize(44.0f);
    return label;
}

void BuildTermsPopup(GameObject& root) {
    // The shade and panel are made first so that the texts and buttons draw over them. The panel
    // reaches from -410 to 410, which holds the title (up to 360) and the lowest button (down to
    // -320).
    PopupBack(root, {900.0f, 820.0f});
    auto* view = root.AddComponent<UIPopTermsView>();
    (void)PopupText(root, "Title", "Lo_UI_Terms", {0.0f, 300.0f});
    (void)ButtonFor<UIPopTermsView, &UIPopTermsView::OnBtnLinkTemrs>(view, "BtnTerms", "Lo_UI_TermsOfService",
                                                                     {0.0f, 120.0f});
    (void)ButtonFor<UIPopTermsView, &UIPopTermsView::OnBtnLinkPersonal>(view, "BtnPrivacy", "Lo_UI_PrivacyPolicy",
                                                                        {0.0f, -30.0f});
    (void)ButtonFor<UIPopTermsView, &UIPopTermsView::OnBtnConfirm>(view, "BtnConfirm", "Lo_UI_Confirm",
                                                                   {0.0f, -260.0f});
}

// One message and one button; the button's lower edge at -210 stays inside the panel, which ends
// at -280.
void BuildInternetCheckPopup(GameObject& root) {
    PopupBack(root, {900.0f, 560.0f});
    auto* view = root.AddComponent<UIPopInternetCheckView>();
    (void)PopupText(root, "Message", "Lo_UI_InternetCheck", {0.0f, 100.0f});
    (void)ButtonFor<UIPopInternetCheckView, &UIPopInternetCheckView::OnBtnClose>(view, "BtnClose", "Lo_UI_Confirm",
                                                                                 {0.0f, -150.0f});
}

// The caller's question with a confirming and a refusing button.
void BuildConfirmYesOrNoPopup(GameObject& root) {
    // The panel ends at -320. The confirming button covers -170 to -50 and the refusing one -300
    // to -180, which leaves a gap of 10 between them.
    PopupBack(root, {900.0f, 640.0f});
    auto* view = root.AddComponent<UI::UIPopConfirmYesOrNoView>();
    // This label has no language key, because its text comes from the caller through the view's
    // contents reference.
    platform::Label* contents = Text("Contents", root.transform());
    Place(contents->gameObject(), {0.5f, 0.5f}, {0.0f, 120.0f}, {820.0f, 260.0f});
    contents->fontSize(44.0f);
    view->contents = platform::WeakRef<UI::UIText>(contents->gameObject()->AddComponent<UI::TMPText>());
    (void)ButtonDoing(view, "BtnConfirm", "Lo_UI_Confirm", {0.0f, -110.0f},
                      [](UI::UIPopConfirmYesOrNoView& v) { v.OnBtnConfirm(); });
    // The refusing button is made by the same helper, so it matches the confirming one in size and
    // picture; only its caption is replaced afterwards.
    platform::Button* refuse = ButtonDoing(view, "BtnCancel", "", {0.0f, -240.0f},
                                           [](UI::UIPopConfirmYesOrNoView& v) { v.OnBtnCancel(); });
    // No text of the table says "no"; the refusing button shows a cross.
    if (auto* cross = refuse->GetComponentInChildren<platform::Label>()) cross->text("X");
}

// The caller's notice with a button that closes it.
void BuildNotificationPopup(GameObject& root) {
    // The text box reaches down to -30 and the button up to -90, so a notice that fills its box
    // still clears the button.
    PopupBack(root, {900.0f, 560.0f});
    auto* view = root.AddComponent<UI::UIPopNotificationView>();
    platform::Label* contents = Text("Contents", root.transform());
    Place(contents->gameObject(), {0.5f, 0.5f}, {0.0f, 90.0f}, {820.0f, 240.0f});
    contents->fontSize(44.0f);
    // The view reaches the label through UI::UIText; without this reference it would have nowhere
    // to put the notice.
    view->txtContents = platform::WeakRef<UI::UIText>(contents->gameObject()->AddComponent<UI::TMPText>());
    (void)ButtonDoing(view, "BtnClose", "Lo_UI_Confirm", {0.0f, -150.0f},
                      [](UI::UIPopNotificationView& v) { v.OnClose(); });
}

}  // namespace

// Nothing is built here: only the builders are handed over, each to run when its scene or popup is
// wanted.
void GameScenes::Register() {
    using platform::SceneManager;
    // Each scene is registered under a name and the number of its SceneType, so renumbering that
    // enum changes these entries with it.
    SceneManager::Register("Intro", static_cast<int>(SceneType::Intro), &BuildIntro);
    SceneManager::Register("Config", static_cast<int>(SceneType::Config),
                           [](platform::Scene&) {
                               ModeObject<GM::Config>("Config");
                               (void)UI::UIConfig::Build();
                           });
    SceneManager::Register("Title", static_cast<int>(SceneType::Title), &BuildTitle);
    SceneManager::Register("Lobby", static_cast<int>(SceneType::Lobby), [](platform::Scene&) {
        // Lobby and Event differ only in their mode object, so a change to one scene's build
        // usually belongs in the other too.
        ModeObject<GM::Lobby>("Lobby");
        BuildWorld();
        // The rig is built as the argument, and so before the root, which takes the HUD camera
        // from it.
        BuildLobbyRoot(WorldCameraRig::Build());
    });
    SceneManager::Register("MiniGame", static_cast<int>(SceneType::MiniGame), [](platform::Scene&) {
        ModeObject<GM::MiniGame>("MiniGame");
        // The mini game uses neither BuildWorld nor the camera rig; a holder with one Factory
        // parent stands in their place.
        GameObject* holder = GameObject::Create("MiniGameHolder");
        holder->AddComponent<MiniGameHolder>()->factoryHolder =
            platform::WeakRef<Transform>(GameObject::Create("Factory", holder->transform())->transform());
        (void)GameObject::Create("HUDManager")->AddComponent<HUDManager>();
        (void)BuildRoot<UIRootMiniGame>("UIRootMiniGame");
    });
    SceneManager::Register("Event", static_cast<int>(SceneType::Event), [](platform::Scene&) {
        ModeObject<GM::Event>("Event");
        BuildWorld();
        BuildLobbyRoot(WorldCameraRig::Build());
    });
    // The key is the path joined to the name, both taken from the popup's parameter type, so a
    // popup renamed there is registered under its new name. Wrapping the first part in std::string
    // makes the + join text.
    platform::Prefab::Register(std::string(UIPopTermsParam::POPUP_PATH) + UIPopTermsParam::POPUP_NAME,
                               &BuildTermsPopup);
    platform::Prefab::Register(std::string(UIPopInternetCheckParam::POPUP_PATH) + UIPopInternetCheckParam::POPUP_NAME,
                               &BuildInternetCheckPopup);
    // The question and the notice popup carry no text of their own, so one registration of each
    // serves every caller.
    platform::Prefab::Register(std::string(UI::UIPopConfirmYesOrNoParam::POPUP_PATH) +
                                   UI::UIPopConfirmYesOrNoParam::POPUP_NAME,
                               &BuildConfirmYesOrNoPopup);
    platform::Prefab::Register(std::string(UI::UIPopNotificationParam::POPUP_PATH) +
                                   UI::UIPopNotificationParam::POPUP_NAME,
                               &BuildNotificationPopup);
}
