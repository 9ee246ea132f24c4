/*
 * Builds the game's scenes and a set of popups in code. Register hands SceneManager one builder
 * per scene and registers the popup templates; a builder creates objects, adds components and
 * fills the components' fields with weak references to the pieces. Intro makes the managers that
 * later scenes lean on, among them the transition that GameSceneManager needs for a covered
 * change. Lobby and Event share BuildWorld and BuildLobbyRoot and differ in their mode marker and
 * one flag. The helpers at the top serve scene and popup builders alike.
 */
#include "modes/GameScenes.h"

#include <string>

#include "Tessary/Sound/SoundPlayer.h"
#include "Tessary/Seq/SeqProc.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Util/EnumTraits.h"
#include "modes/GameMode.h"
#include "modes/LobbyTabTemplates.h"
#include "flow/InternetVerifyer.h"
#include "modes/MiniDismantleTemplates.h"
#include "modes/MiniGameHolder.h"
#include "modes/Intro.h"
#include "kinds/SceneType.h"
#include "modes/ProgressionPopupTemplates.h"
#include "modes/QuestPanelTemplates.h"
#include "modes/EventInfoTemplates.h"
#include "modes/MilestoneTemplates.h"
#include "modes/EventPopupTemplates.h"
#include "modes/InfoPopupTemplates.h"
#include "modes/LaboratoryPopupTemplates.h"
#include "modes/EarningPopupTemplates.h"
#include "modes/PackagePopupTemplates.h"
#include "modes/GoldRushPopupTemplates.h"
#include "modes/LibraryPopupTemplates.h"
#include "modes/GoldRushTemplates.h"
#include "modes/ManagerPopupTemplates.h"
#include "modes/RushManagerTemplates.h"
#include "modes/RewardPopupTemplates.h"
#include "modes/ServicePopupTemplates.h"
#include "modes/WorldMapTemplates.h"
#include "modes/ShopTemplates.h"
#include "flow/SoundManager.h"
#include "modes/TemplateParts.h"
#include "modes/Title.h"
#include "flow/UILoading.h"
#include "ui/UITransition.h"
#include "flow/WorldHolder.h"
#include "modes/WorldView.h"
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
#include "ui/UIPopConfirmYesOrNoParam.h"
#include "ui/UIPopConfirmYesOrNoView.h"
#include "ui/UIConfig.h"
#include "ui/UIPopNotificationView.h"
#include "ui/hud/HUDManager.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UIRootBase.h"
#include "flow/PoolTemplates.h"
#include "rules/FocusObject.h"
#include "ui/lobby/UIADDrone.h"
#include "ui/lobby/UIAssetRushCardText.h"
#include "ui/lobby/UIAssetText.h"
#include "ui/lobby/UIBigsetText.h"
#include "ui/lobby/UIDroneSubStateView.h"
#include "ui/lobby/UILobbyTopView.h"
#include "ui/lobby/UINavigationView.h"
#include "ui/lobby/UIRootLobby.h"
#include "modes/TutorialOverlay.h"
#include "modes/ContentsPopupTemplates.h"
#include "ui/lobby/UITopBar.h"
#include "ui/toggler/ActiveToggler.h"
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

// The template pieces shared with the service popups' templates.
using TemplateParts::Picture;
using TemplateParts::Place;
using TemplateParts::Rect;
using TemplateParts::Stretch;
using TemplateParts::Text;
using TemplateParts::Ui;

// A screen-space canvas on the object, kept over the whole screen; a higher order draws over a lower one.
platform::Canvas* MakeCanvas(GameObject* object, int order, const char* layer = "Default") {
    auto* canvas = object->AddComponent<platform::Canvas>();
    // The layer is compared before the order, so a canvas on a higher layer covers one with a
    // larger order on a lower layer.
    canvas->sortingLayerName(layer);
    canvas->sortingOrder(order);
    return canvas;
}

// A button with its caption (the text of the key), centred at `offset` from the middle of the view's screen; a
// click runs `click` on the view while it stands.
template <class TView, class TClick>
platform::Button* ButtonDoing(TView* view, const std::string& name, const std::string& caption,
                              platform::Vector2 offset, TClick click) {
    // Offsets count from the middle of the parent with y upwards: a button at {0, -150} covers y
    // -210 to -90.
    GameObject* object = Place(Ui(name, view->gameObject()->transform()), {0.5f, 0.5f}, offset, {640.0f, 120.0f});
    auto* image = Picture(object, "UI/Button");
    auto* button = object->AddComponent<platform::Button>();
    button->targetGraphic(image);
    platform::Label* text = Text("Text", object->transform(), StringEx::ToLang(caption));
    // The caption is written at once, and its key stays with the label so that the text can be
    // looked up again after a change of language.
    text->gameObject()->AddComponent<UI::TMPTextLocal>()->localizeKey = caption;
    Stretch(text->gameObject());
    text->fontSize(40.0f);
    (void)button->onClick().AddListener([self = platform::WeakRef<TView>(view), click] {
        // The listener holds the view weakly, so a click that arrives after the view was destroyed
        // does nothing.
        if (TView* v = self.get()) click(*v);
    });
    return button;
}

template <class TView, void (TView::*Click)()>
platform::Button* ButtonFor(TView* view, const std::string& name, const std::string& caption,
                            platform::Vector2 offset) {
    // The method is a template argument, not a captured value, so this lambda captures nothing and
    // the method is fixed at compile time.
    return ButtonDoing(view, name, caption, offset, [](TView& v) { (v.*Click)(); });
}

// The UI root of a scene with its four parents, each over the whole screen: the scene's canvas, drawn over the
// world, with its screens under popups, toasts and popovers in that order.
template <class TRoot>
TRoot* BuildRoot(const std::string& name) {
    GameObject* object = Ui(name, nullptr);
    MakeCanvas(object, GameScenes::SCENE_CANVAS_ORDER);
    auto* root = object->AddComponent<TRoot>();
    // Makes one full-screen child of the root and returns a weak reference to it; the root
    // component keeps the reference and not the object.
    const auto layer = [object](const char* layerName) {
        return platform::WeakRef<Transform>(Stretch(Ui(layerName, object->transform()))->transform());
    };
    // This layer gets no canvas of its own: its screens draw with the scene's canvas, while the
    // three others receive separate canvases with rising orders below.
    root->UICanvasRoot = layer("Canvas");
    root->UIPopupRoot = layer("Popup");
    root->UIToastRoot = layer("Toast");
    root->UIPopoverRoot = layer("Popover");
    // Popups, toasts and popovers sort over the screens' counters on "UI_0"; a raised counter ("UI_1") shows
    // over them.
    (void)MakeCanvas(root->UIPopupRoot->gameObject(), GameScenes::POPUP_CANVAS_ORDER, UITopBar::LAYER_LOWERED);
    (void)MakeCanvas(root->UIToastRoot->gameObject(), GameScenes::POPUP_CANVAS_ORDER + 1, UITopBar::LAYER_LOWERED);
    (void)MakeCanvas(root->UIPopoverRoot->gameObject(), GameScenes::POPUP_CANVAS_ORDER + 2,
                     UITopBar::LAYER_LOWERED);
    return root;
}


template <class TMode>
void ModeObject(const std::string& name) {
    (void)GameObject::Create(name)->AddComponent<TMode>();
}

// The world of the lobby and the event scenes: its view, the parents of its objects and the HUD registry.
void BuildWorld() {
    GameObject* world = GameObject::Create("World");
    (void)world->AddComponent<WorldView>();
    // WorldHolder gathers the parents under which the world's objects are placed. A parent added
    // to the holder has to be created here too, or its reference stays empty in both the lobby and
    // the event scene.
    auto* holder = world->AddComponent<WorldHolder>();
    const auto parent = [world](const char* name) {
        return platform::WeakRef<Transform>(GameObject::Create(name, world->transform())->transform());
    };
    holder->background = parent("Background");
    holder->junk = parent("Junk");
    holder->scrap = parent("Scrap");
    holder->product = parent("Product");
    holder->Factory = parent("Factory");
    holder->manager = parent("Manager");
    holder->fx = parent("Fx");
    holder->worldHud = parent("WorldHud");
    // This parent is moved away by the line that follows, so whatever hangs under it is placed
    // relative to the rush ground and not to the world's origin.
    holder->rush = parent("Rush");
    // The gold rush stands on open ground beside the lobby's tab places, out of the column's view.
    holder->rush->position(platform::Vector3(GameScenes::RUSH_HOLDER_X, GameScenes::RUSH_HOLDER_Y, 0.0f));
    (void)GameObject::Create("HUDManager")->AddComponent<HUDManager>();
    (void)GameObject::Create("RewardObjectManager")->AddComponent<Tessary::RewardObjectManager>();
}

// The first scene: the game's start and the persistent managers every later scene relies on.
void BuildIntro(platform::Scene&) {
    GameObject* ui = Ui("UIManager", nullptr);
    // Its covers go over every scene's screens.
    (void)MakeCanvas(ui, GameScenes::COVER_CANVAS_ORDER, GameScenes::COVER_LAYER);
    // The manager is added before its parts exist; Transition, Loading and ScreenLock are filled
    // in further down, so nothing may use them before this builder has returned.
    auto* manager = ui->AddComponent<UIManager>();

    GameObject* cover = Stretch(Ui("Transition", ui->transform()));
    auto* animator = cover->AddComponent<platform::Animator>();
    // The controller is made from the closing and opening times and set on the animator before
    // UITransition is added and given that animator.
    animator->runtimeAnimatorController(
        UITransition::MakeController(GameScenes::TRANSITION_CLOSE_SEC, GameScenes::TRANSITION_OPEN_SEC));
    auto* transition = cover->AddComponent<UITransition>();
    transition->anim = animator;
    (void)Picture(cover, "UI/Transition_Cover");
    // The cover starts switched off, as there is nothing to hide until a transition plays.
    cover->SetActive(false);
    // GameSceneManager::BeginChange reads this reference. If it were empty, a ChangeScene would
    // end with an error in the log and no change of state.
    manager->Transition = platform::WeakRef<UITransition>(transition);

    GameObject* loadingObject = Stretch(Ui("Loading", ui->transform()));
    // UILoading sits on the outer object, which stays active; what is switched off and on is the
    // overlay under it. With both on one object, hiding the picture would switch off the component
    // as well.
    auto* loading = loadingObject->AddComponent<UILoading>();
    GameObject* overlay = Stretch(Ui("Overlay", loadingObject->transform()));
    (void)Picture(overlay, "UI/Loading_Overlay");
    overlay->SetActive(false);
    loading->objLoading = platform::WeakRef<GameObject>(overlay);
    manager->Loading = platform::WeakRef<UILoading>(loading);

    // The lock is a picture over the whole screen, so while it is active it lies between the
    // player's touches and the screens below. It starts off, otherwise the first scene could not
    // be used.
    GameObject* lock = Stretch(Ui("ScreenLock", ui->transform()));
    (void)Picture(lock, "UI/Screen_Lock");
    lock->SetActive(false);
    manager->ScreenLock = platform::WeakRef<GameObject>(lock);

    // The player is a child of this object and is in place before SoundManager is added, so it
    // exists by the time the manager's own start-up runs.
    GameObject* sound = GameObject::Create("SoundManager");
    (void)GameObject::Create("SoundPlayer", sound->transform())->AddComponent<Tessary::SoundPlayer>();
    (void)sound->AddComponent<SoundManager>();

    (void)GameObject::Create("InternetVerifyer")->AddComponent<InternetVerifyer>();

    // The mode object comes last: its start-up can then count on the UI, sound and connection
    // managers made above.
    ModeObject<GM::Intro>("Intro");
}

void BuildTitle(platform::Scene&) {
    GameObject* mode = GameObject::Create("Title");
    (void)mode->AddComponent<GM::Title>();
    (void)mode->AddComponent<Tessary::SeqProc>();

    auto* root = BuildRoot<UIRootBase>("UIRoot");
    // The view hangs under the root's Canvas layer, so popups opened in the title scene appear
    // over it.
    GameObject* viewObject = Stretch(Ui("UITitleView", root->UICanvasRoot.get()));
    auto* view = viewObject->AddComponent<UITitleView>();
    Transform* screen = viewObject->transform();

    (void)Picture(Stretch(Ui("Background", screen)), "UI/Title_Background");
    (void)Picture(Place(Ui("Logo", screen), {0.5f, 0.68f}, {0.0f, 0.0f}, {820.0f, 340.0f}), "UI/Title_Logo");

    // The bar along the lower part of the screen, its percentage over it and the status line under it.
    constexpr platform::Vector2 BAR_ANCHOR = {0.5f, 0.16f};
    // The bar, its percentage and its status share one anchor at 16 % of the screen's height and
    // differ in their offsets, so a change of BAR_ANCHOR moves the whole group together.
    GameObject* barObject = Place(Ui("LoadingBar", screen), BAR_ANCHOR, {0.0f, 0.0f}, {840.0f, 48.0f});
    (void)Picture(barObject, "UI/Title_LoadingBar");
    auto* bar = barObject->AddComponent<platform::Slider>();
    GameObject* fill = Stretch(Ui("Fill", barObject->transform()));
    (void)Picture(fill, "UI/Title_LoadingFill");
    // The slider shows its value through this rectangle. The fill is a child of the bar and starts
    // stretched over it, so both keep the same bounds when the bar's size changes.
    bar->fillRect(Rect(fill));
    view->loadingBar = platform::WeakRef<platform::Slider>(bar);

    platform::Label* value = Text("LoadingValue", screen, "0%");
    Place(value->gameObject(), BAR_ANCHOR, {0.0f, 70.0f}, {400.0f, 56.0f});
    value->fontSize(44.0f);
    view->txtLoadingValue = platform::WeakRef<UI::UIText>(value->gameObject()->AddComponent<UI::TMPText>());
    // The status ends where its dots begin.
    platform::Label* status = Text("Status", screen);
    // The box is 720 wide around x -60, so its right edge lies at 300. The dots' box, 120 wide
    // around 360, starts at 300 as well. With this text right-aligned and the dots left-aligned, a
    // changing number of dots does not shift the status.
    Place(status->gameObject(), BAR_ANCHOR, {-60.0f, -76.0f}, {720.0f, 48.0f});
    status->alignment(platform::Label::Alignment::Right);
    view->txtStatus = platform::WeakRef<UI::UIText>(status->gameObject()->AddComponent<UI::TMPText>());
    platform::Label* dots = Text("StatusDots", screen);
    Place(dots->gameObject(), BAR_ANCHOR, {360.0f, -76.0f}, {120.0f, 48.0f});
    dots->alignment(platform::Label::Alignment::Left);
    view->txtStatusDots = platform::WeakRef<UI::UIText>(dots->gameObject()->AddComponent<UI::TMPText>());
    platform::Label* version = Text("Version", screen);
    // Anchored to the bottom edge: 40 high around y 60, the line covers 40 to 80 units above it on
    // a screen of any height.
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
    platform::Label* label = Text(name, root.transform(), StringEx::ToLang(key));
    label->gameObject()->AddComponent<UI::TMPTextLocal>()->localizeKey = key;
    // 820 wide leaves a margin of 40 on both sides of the 900 wide panels used by the popups that
    // call this.
    Place(label->gameObject(), {0.5f, 0.5f}, offset, {820.0f, 120.0f});
    label->fontSize(44.0f);
    return label;
}

void BuildTermsPopup(GameObject& root) {
    // The panel reaches from y 410 to -410. The title covers 360 to 240, the terms button 180 to
    // 60, the privacy button 30 to -90 and the confirm button -200 to -320. The back is made
    // before the other pieces so that they draw over it.
    PopupBack(root, {900.0f, 820.0f});
    // The view has to exist before the buttons, since each button becomes its child and calls one
    // of its methods.
    auto* view = root.AddComponent<UIPopTermsView>();
    (void)PopupText(root, "Title", "Lo_UI_Terms", {0.0f, 300.0f});
    (void)ButtonFor<UIPopTermsView, &UIPopTermsView::OnBtnLinkTemrs>(view, "BtnTerms", "Lo_UI_TermsOfService",
                                                                     {0.0f, 120.0f});
    (void)ButtonFor<UIPopTermsView, &UIPopTermsView::OnBtnLinkPersonal>(view, "BtnPrivacy", "Lo_UI_PrivacyPolicy",
                                                                        {0.0f, -30.0f});
    (void)ButtonFor<UIPopTermsView, &UIPopTermsView::OnBtnConfirm>(view, "BtnConfirm", "Lo_UI_Confirm",
                                                                   {0.0f, -260.0f});
}

void BuildInternetCheckPopup(GameObject& root) {
    // In a panel from y 280 to -280 the message covers 160 to 40 and the button -90 to -210.
    PopupBack(root, {900.0f, 560.0f});
    auto* view = root.AddComponent<UIPopInternetCheckView>();
    (void)PopupText(root, "Message", "Lo_UI_InternetCheck", {0.0f, 100.0f});
    (void)ButtonFor<UIPopInternetCheckView, &UIPopInternetCheckView::OnBtnClose>(view, "BtnClose", "Lo_UI_Confirm",
                                                                                 {0.0f, -150.0f});
}

// The caller's question with a confirming and a refusing button.
void BuildConfirmYesOrNoPopup(GameObject& root) {
    // The panel spans y 320 to -320: the question takes 250 to -10, the confirm button -50 to -170
    // and the refusing one -180 to -300. That leaves 10 units between the buttons, so a taller
    // button needs new offsets.
    PopupBack(root, {900.0f, 640.0f});
    auto* view = root.AddComponent<UI::UIPopConfirmYesOrNoView>();
    platform::Label* contents = Text("Contents", root.transform());
    Place(contents->gameObject(), {0.5f, 0.5f}, {0.0f, 120.0f}, {820.0f, 260.0f});
    contents->fontSize(44.0f);
    // The label starts without a text; the view gets this reference so that it can write the
    // caller's question there.
    view->contents = platform::WeakRef<UI::UIText>(contents->gameObject()->AddComponent<UI::TMPText>());
    (void)ButtonDoing(view, "BtnConfirm", "Lo_UI_Confirm", {0.0f, -110.0f},
                      [](UI::UIPopConfirmYesOrNoView& v) { v.OnBtnConfirm(); });
    platform::Button* refuse = ButtonDoing(view, "BtnCancel", "", {0.0f, -240.0f},
                                           [](UI::UIPopConfirmYesOrNoView& v) { v.OnBtnCancel(); });
    // No text of the table says "no"; the refusing button shows a cross.
    if (auto* cross = refuse->GetComponentInChildren<platform::Label>()) cross->text("X");
}

// The caller's notice with a button that closes it.
void BuildNotificationPopup(GameObject& root) {
    // The notice may fill y 210 to -30 of a panel from 280 to -280, and the button below it covers
    // -90 to -210. A longer notice has 60 units before it would reach the button.
    PopupBack(root, {900.0f, 560.0f});
    auto* view = root.AddComponent<UI::UIPopNotificationView>();
    platform::Label* contents = Text("Contents", root.transform());
    Place(contents->gameObject(), {0.5f, 0.5f}, {0.0f, 90.0f}, {820.0f, 240.0f});
    contents->fontSize(44.0f);
    view->txtContents = platform::WeakRef<UI::UIText>(contents->gameObject()->AddComponent<UI::TMPText>());
    (void)ButtonDoing(view, "BtnClose", "Lo_UI_Confirm", {0.0f, -150.0f},
                      [](UI::UIPopNotificationView& v) { v.OnClose(); });
}

// One counter of the top bar in its slot (0 to 3 from the left): its frame, which a popup can raise over itself,
// its icon and its value. Tapping it shows the player's profile; the tutorial can point at it.
struct Counter {
    TopBarType bar;
    // Counters may share a slot as long as no screen shows them together.
    int slot;
    const char* icon;
    // None leaves the counter without a FocusObject, so the tutorial has nothing to point at
    // there.
    FocusObjectType focus;
};

constexpr float TOP_BAR_HEIGHT = 150.0f;
// With the gap of 12 the four slots end at x 936. The options button, 96 wide around 70 from the
// right end of the 1080 wide bar, starts at 962, so 26 units are left for a wider counter or gap.
constexpr float COUNTER_WIDTH = 220.0f;
constexpr float COUNTER_HEIGHT = 84.0f;

// Returns the object of the value text and not the frame. The callers that need the frame,
// AssetCounter and BigsetCounter, take the value's parent, so the value has to stay a direct child
// of the frame.
GameObject* BuildCounter(UILobbyTopView* view, Transform* bar, const Counter& c, const std::string& name) {
    // The centre of the slot, counted from the bar's left end: 20 + 110 + slot * 232, which gives
    // 130, 362, 594 and 826 for slots 0 to 3.
    const float x = 20.0f + COUNTER_WIDTH / 2.0f + static_cast<float>(c.slot) * (COUNTER_WIDTH + 12.0f);
    GameObject* object = Place(Ui(name, bar), {0.0f, 0.5f}, {x, 0.0f}, {COUNTER_WIDTH, COUNTER_HEIGHT});
    auto* frame = object->AddComponent<UITopBar>();
    frame->canvasSorter = MakeCanvas(object, GameScenes::TOP_BAR_CANVAS_ORDER, UITopBar::LAYER_LOWERED);
    // Without this the counter's canvas would sort together with the scene's canvas around it, and
    // a single counter could not be raised over a popup.
    frame->canvasSorter->overrideSorting(true);
    platform::Image* bg = Picture(object, "UI/TopBar_Counter");
    auto* button = object->AddComponent<platform::Button>();
    button->targetGraphic(bg);
    (void)button->onClick().AddListener([self = platform::WeakRef<UITopBar>(frame)] {
        // The frame is held weakly, as the button's listener must not reach a counter that is
        // already destroyed.
        if (UITopBar* f = self.get()) f->OnBtnClick();
    });
    if (c.focus != FocusObjectType::None) {
        FocusObject::Settings focus;
        focus.type = c.focus;
        focus.useRectSizeFromUI = true;
        (void)object->AddComponent<FocusObject>(focus);
    }

    (void)Picture(Place(Ui("Icon", object->transform()), {0.0f, 0.5f}, {42.0f, 0.0f}, {64.0f, 64.0f}), c.icon);
    platform::Label* value = Text("Value", object->transform());
    // The icon covers x 10 to 74 and this box 78 to 212 of the 220 wide frame, so a right-aligned
    // value keeps 4 units from the icon and 8 from the edge.
    Place(value->gameObject(), {0.0f, 0.5f}, {145.0f, 0.0f}, {134.0f, COUNTER_HEIGHT});  // clear of the icon
    value->fontSize(36.0f);
    value->alignment(platform::Label::Alignment::Right);
    value->shrinkToFit(true);  // a huge amount stays on one line in its box
    auto* text = value->gameObject()->AddComponent<UI::TMPText>();
    // The view finds a frame by its type in this list, so a counter missing here could not be
    // shown or hidden by a screen's mask.
    view->topBars.emplace_back(c.bar, platform::WeakRef<UITopBar>(frame));
    return text->gameObject();
}

// TCounter is UIAssetText or a type derived from it: the view stores it as a UIAssetText, and the
// caller gets the full type back to fill in further fields, as the rush card counter does with its
// timer.
template <class TCounter>
TCounter* AssetCounter(UILobbyTopView* view, Transform* bar, const Counter& c, AssetKind kind) {
    GameObject* value = BuildCounter(view, bar, c, "Top" + Tessary::EnumTraits<TopBarType>::ToString(c.bar));
    // BuildCounter gave back the text's object; the counter component belongs on the frame above
    // it, beside the button and the background picture.
    GameObject* frame = value->transform()->parent()->gameObject();
    auto* counter = frame->AddComponent<TCounter>();
    counter->kind = kind;
    counter->txtValue = platform::WeakRef<UI::UIText>(value->GetComponent<UI::UIText>());
    counter->imgBg = platform::WeakRef<platform::Image>(frame->GetComponent<platform::Image>());
    view->assetTexts.emplace_back(kind, platform::WeakRef<UIAssetText>(counter));
    return counter;
}

// The big-number twin of AssetCounter: the same frame and text, but no background reference and a
// list of its own in the view, as its kinds come from another enum.
void BigsetCounter(UILobbyTopView* view, Transform* bar, const Counter& c, BigsetKind kind) {
    GameObject* value = BuildCounter(view, bar, c, "Top" + Tessary::EnumTraits<TopBarType>::ToString(c.bar));
    auto* counter = value->transform()->parent()->gameObject()->AddComponent<UIBigsetText>();
    counter->kind = kind;
    counter->txtValue = platform::WeakRef<UI::UIText>(value->GetComponent<UI::UIText>());
    view->bigsetTexts.emplace_back(kind, platform::WeakRef<UIBigsetText>(counter));
}

// The integer and the big-number counters, each in its slot. Each named mask puts its counters in different slots.
struct AssetCounterRow {
    Counter counter;
    AssetKind kind;
};
// Slot 0 is shared by PickAxe, Cube and Drill, slot 1 by Hammer, PachinkoBall and LabPoint, slot 2
// by PetCoin and GoldNut. Before giving a new row a slot, check which counters its screens show
// beside it. The rush card is not listed, as it needs a richer counter type.
constexpr AssetCounterRow ASSET_COUNTERS[] = {
    {{TopBarType::Hammer, 1, "Sprites/Icon_Currency_GoldHammer", FocusObjectType::UITopHammer}, AssetKind::GoldHammer},
    {{TopBarType::Gem, 3, "Sprites/Icon_Currency_Gem", FocusObjectType::UITopGem}, AssetKind::Gem},
    {{TopBarType::PickAxe, 0, "Sprites/Icon_Currency_PickAxe", FocusObjectType::UITopPickAxe}, AssetKind::PickAxe},
    {{TopBarType::PachinkoBall, 1, "Sprites/Icon_Currency_PachinkoBall", FocusObjectType::UITopPachinkoBall},
     AssetKind::PachinkoBall},
    {{TopBarType::Cube, 0, "Sprites/Icon_Currency_Cube", FocusObjectType::None}, AssetKind::Cube},
    {{TopBarType::Drill, 0, "Sprites/Icon_Currency_Drill", FocusObjectType::None}, AssetKind::Drill},
    {{TopBarType::LabPoint, 1, "Sprites/Icon_Currency_LabPoint", FocusObjectType::UITopLabPoint}, AssetKind::LabPoint},
    {{TopBarType::PetCoin, 2, "Sprites/Icon_Currency_PetCoin", FocusObjectType::UITopPetCoin}, AssetKind::PetCoin},
    {{TopBarType::GoldNut, 2, "Sprites/Icon_Currency_GoldNut", FocusObjectType::UITopGoldNut}, AssetKind::GoldNut},
};
struct BigsetCounterRow {
    Counter counter;
    BigsetKind kind;
};
// The four rows share slot 2, also with PetCoin, GoldNut and the rush card, so a mask may show one
// of these at a time.
constexpr BigsetCounterRow BIGSET_COUNTERS[] = {
    {{TopBarType::Money, 2, "Sprites/Icon_Currency_Money", FocusObjectType::UITopMoney}, BigsetKind::Money},
    {{TopBarType::Gold, 2, "Sprites/Icon_Currency_Gold", FocusObjectType::UITopGold}, BigsetKind::Gold},
    {{TopBarType::Star, 2, "Sprites/Icon_Currency_Star", FocusObjectType::UITopStar}, BigsetKind::Star},
    {{TopBarType::Diamond, 2, "Sprites/Icon_Currency_Diamond", FocusObjectType::UITopDia}, BigsetKind::Diamond},
};

// The top bar: the world's backdrop, one counter per currency (the mask of the screen shows some of them) and
// the options button at the right end.
UILobbyTopView* BuildTopView(Transform* canvas) {
    // The anchor is the top edge and the centre lies half the bar's height below it, so the bar
    // covers the uppermost 150 units of the screen.
    GameObject* object = Place(Ui("UILobbyTopView", canvas), {0.5f, 1.0f}, {0.0f, -TOP_BAR_HEIGHT / 2.0f},
                               {1080.0f, TOP_BAR_HEIGHT});
    auto* view = object->AddComponent<UILobbyTopView>();
    // The counters hang on this child and not on the view's own object, so the toggler can hide
    // the bar while the view stays active.
    GameObject* bar = Stretch(Ui("Bar", object->transform()));
    view->imgBg = platform::WeakRef<platform::Image>(Picture(bar, "UI/TopBar_Main"));
    // The list keeps this order, with the main world's backdrop at index 0 and the diamond mine's
    // at 3. A picture put in between would shift the indexes after it.
    for (const char* path : {"UI/TopBar_Main", "UI/TopBar_GoldMine", "UI/TopBar_Galaxy", "UI/TopBar_DiamondMine"})
        view->spritesBg.push_back(platform::SpriteManifest::LoadSprite(path));
    auto* toggler = object->AddComponent<UI::ActiveToggler>();
    toggler->AddGroup(bar);
    view->toggler = platform::WeakRef<UI::ActiveToggler>(toggler);

    Transform* t = bar->transform();
    // The level is neither an asset nor a big number, so it uses BuildCounter directly and the
    // view keeps its text in a field of its own.
    GameObject* lv = BuildCounter(view, t, {TopBarType::UserLv, 0, "UI/TopBar_UserLv", FocusObjectType::UITopUserLv},
                                  "TopUserLv");
    view->userLv = platform::WeakRef<UI::UIText>(lv->GetComponent<UI::UIText>());
    for (const auto& [counter, kind] : ASSET_COUNTERS) (void)AssetCounter<UIAssetText>(view, t, counter, kind);
    for (const auto& [counter, kind] : BIGSET_COUNTERS) BigsetCounter(view, t, counter, kind);
    // Built apart from the table because this counter's type also carries the refill timer, whose
    // fields are filled below.
    auto* rush = AssetCounter<UIAssetRushCardText>(
        view, t, {TopBarType::RushCard, 2, "Sprites/Icon_Currency_RushCard", FocusObjectType::None},
        AssetKind::RushCard);
    // The refill time under the cards.
    GameObject* timerObject = Place(Ui("Timer", rush->transform()), {0.5f, 0.0f}, {0.0f, -22.0f}, {200.0f, 40.0f});
    // The toggler's group holds the timer's object alone, so the refill time can disappear while
    // the card counter above it stays.
    auto* timerToggler = rush->gameObject()->AddComponent<UI::ActiveToggler>();
    timerToggler->AddGroup(timerObject);
    rush->timerToggler = platform::WeakRef<UI::ActiveToggler>(timerToggler);
    // This label is added by hand because the object was made with Ui and not with Text; TMPText
    // then goes on the same object, as for the other texts.
    platform::Label* timer = timerObject->AddComponent<platform::Label>();
    timer->fontSize(26.0f);
    rush->timer = platform::WeakRef<UI::UIText>(timerObject->AddComponent<UI::TMPText>());

    GameObject* option = Place(Ui("BtnOption", t), {1.0f, 0.5f}, {-70.0f, 0.0f}, {96.0f, 96.0f});
    auto* optionButton = option->AddComponent<platform::Button>();
    optionButton->targetGraphic(Picture(option, "UI/TopBar_Option"));
    (void)optionButton->onClick().AddListener([self = platform::WeakRef<UILobbyTopView>(view)] {
        if (UILobbyTopView* v = self.get()) v->OnClickOption();
    });
    return view;
}

// Where drones cross: between 62 % and 80 % of the screen's height, from beyond the left edge to beyond the right.
UIDroneSubStateView* BuildDroneView(Transform* canvas) {
    GameObject* object = Stretch(Ui("UIDroneSubStateView", canvas));
    auto* view = object->AddComponent<UIDroneSubStateView>();
    // A pose is an empty object without size: its position is what counts. Anchors given as
    // fractions of the screen keep the path in proportion on other screen sizes.
    const auto pose = [object](const char* name, platform::Vector2 anchor, platform::Vector2 offset) {
        return platform::WeakRef<Transform>(Place(Ui(name, object->transform()), anchor, offset, {0.0f, 0.0f})->transform());
    };
    // The four are told apart by their place in the list: low, high, start, end. Start and end lie
    // 120 units outside the screen, and the drone's body is 180 wide, so a drone centred on either
    // is wholly out of sight with 30 units to spare.
    view->poses = {pose("PosLow", {0.5f, 0.62f}, {0.0f, 0.0f}), pose("PosHigh", {0.5f, 0.80f}, {0.0f, 0.0f}),
                   pose("PosStart", {0.0f, 0.7f}, {-120.0f, 0.0f}), pose("PosEnd", {1.0f, 0.7f}, {120.0f, 0.0f})};
    return view;
}

// The lobby and event scenes' UI root: the gold-rush layer, the tab screens' slots, the drone's sky and the top
// bar over them, and the navigation; beside it the HUD holder, a world-space canvas that the HUD camera draws, so
// the elements that follow world objects stand in its view.
void BuildLobbyRoot(const GameObject* cameraRig, bool isEvent) {
    auto* root = BuildRoot<UIRootLobby>("UIRootLobby");
    Transform* canvas = root->UICanvasRoot.get();
    // Created before the tab views, so the rush layer lies under them; the drone's view, the top
    // bar and the navigation follow in the order in which they should cover one another.
    root->rushHolder = platform::WeakRef<Transform>(Stretch(Ui("RushHolder", canvas))->transform());
    LobbyTabTemplates::BuildTabViews(*root, Stretch(Ui("TabViews", canvas))->transform(), isEvent);
    (void)BuildDroneView(canvas);
    root->uiLobbyTopView = platform::WeakRef<UILobbyTopView>(BuildTopView(canvas));
    root->uiNavigationView = platform::WeakRef<UINavigationView>(LobbyTabTemplates::BuildNavigation(canvas, isEvent));
    // The overlay is built on the root's tutorialView, which is dereferenced here, so the root
    // must already have one by now.
    TutorialOverlay::Build(root->gameObject(), *root->tutorialView);
    // The HUD has no parent: as a world-space canvas it is measured in world units and must not
    // take on the scale or place of the screen-space root.
    GameObject* hud = Ui("HUD", nullptr);
    hud->layer(WorldLayers::Hud);
    auto* hudCanvas = hud->AddComponent<platform::Canvas>();
    hudCanvas->renderMode(platform::Canvas::RenderMode::WorldSpace);
    // The rig has to be built before this root, since the HUD's camera is taken from it; if the
    // rig carries no CameraManager, the canvas gets no camera here.
    if (const CameraManager* cameras = cameraRig->GetComponent<CameraManager>()) {
        hudCanvas->worldCamera(cameras->hudCam());
    }
    // A hundred canvas units make one world unit, as the sprites' pixels do.
    hud->transform()->localScale(platform::Vector3(0.01f, 0.01f, 1.0f));
    // With the scale above, an element 220 units wide under this holder is 2.2 world units wide.
    root->hudHolder = platform::WeakRef<Transform>(hud->transform());
}

// The advert drone of "Pool_UI": its picture is its button.
void BuildDrone(GameObject& root) {
    auto* drone = root.AddComponent<UIADDrone>();
    GameObject* body = Place(Ui("Body", root.transform()), {0.5f, 0.5f}, {0.0f, 0.0f}, {180.0f, 130.0f});
    // The drone works with the body's rectangle and not the root's; the body has the picture's
    // size and takes the clicks.
    drone->_rect = Rect(body);
    auto* button = body->AddComponent<platform::Button>();
    button->targetGraphic(Picture(body, "UI/Drone"));
    (void)button->onClick().AddListener([self = platform::WeakRef<UIADDrone>(drone)] {
        if (UIADDrone* d = self.get()) d->OnClickDrone();
    });
}

}  // namespace

// Has to run before the first scene is loaded or popup opened by name. It creates no scene object
// itself: the builders are stored and run when their scene or template is asked for.
void GameScenes::Register() {
    using platform::SceneManager;
    // A scene is known by its name and by the number of its SceneType. The names have to match
    // what the mode states ask for: EventReadyState::SceneName, for one, returns "Event".
    SceneManager::Register("Intro", static_cast<int>(SceneType::Intro), &BuildIntro);
    SceneManager::Register("Config", static_cast<int>(SceneType::Config),
                           [](platform::Scene&) {
                               ModeObject<GM::Config>("Config");
                               (void)UI::UIConfig::Build();
                           });
    SceneManager::Register("Title", static_cast<int>(SceneType::Title), &BuildTitle);
    SceneManager::Register("Lobby", static_cast<int>(SceneType::Lobby), [](platform::Scene&) {
        ModeObject<GM::Lobby>("Lobby");
        BuildWorld();
        // The camera rig is built as the argument, so it stands before the root that takes the HUD
        // camera from it. The flag false gives the tabs and the navigation their lobby form.
        BuildLobbyRoot(WorldCameraRig::Build(), false);
    });
    SceneManager::Register("MiniGame", static_cast<int>(SceneType::MiniGame), [](platform::Scene&) {
        ModeObject<GM::MiniGame>("MiniGame");
        // The templates of the play area are registered before its holder is made, so they can be
        // found as soon as something in the scene asks for them.
        MiniDismantleTemplates::EnsureRegistered();
        GameObject* holder = GameObject::Create("MiniGameHolder");
        // The mini game has its own holder in place of the lobby's WorldHolder, and places its
        // pieces under the five anchors filled below.
        auto* anchors = holder->AddComponent<MiniGameHolder>();
        const auto anchor = [holder](const char* name) {
            return platform::WeakRef<Transform>(GameObject::Create(name, holder->transform())->transform());
        };
        anchors->factoryHolder = anchor("Factory");
        anchors->fxHolder = anchor("Fx");
        anchors->junkHolder = anchor("Junk");
        anchors->scrapHolder = anchor("Scrap");
        anchors->hudHolder = anchor("Hud");
        (void)GameObject::Create("HUDManager")->AddComponent<HUDManager>();
        // The play area is drawn and touched through the world's cameras and input.
        (void)WorldCameraRig::Build();
        (void)BuildRoot<UIRootMiniGame>("UIRootMiniGame");
    });
    SceneManager::Register("Event", static_cast<int>(SceneType::Event), [](platform::Scene&) {
        ModeObject<GM::Event>("Event");
        BuildWorld();
        // True reaches LobbyTabTemplates for the tab views and the navigation; the world, the
        // camera rig and the rest of the root are built as in the lobby.
        BuildLobbyRoot(WorldCameraRig::Build(), true);
    });
    // The drone's name may already be taken in the pool's folder. It is registered when nothing is
    // found there, so an existing template is kept.
    if (const std::string drone = std::string(PoolTemplates::UI_ITEMS_FOLDER) + "/" + UIADDrone::TEMPLATE_NAME;
        platform::Prefab::Find(drone) == nullptr)
        platform::Prefab::Register(drone, &BuildDrone);
    // The key is put together from the constants of the popup's own parameter class, so a renamed
    // popup is still found under its new name. Path and name are joined without a separator, so
    // the path has to bring its own slash.
    platform::Prefab::Register(std::string(UIPopTermsParam::POPUP_PATH) + UIPopTermsParam::POPUP_NAME,
                               &BuildTermsPopup);
    platform::Prefab::Register(std::string(UIPopInternetCheckParam::POPUP_PATH) + UIPopInternetCheckParam::POPUP_NAME,
                               &BuildInternetCheckPopup);
    platform::Prefab::Register(std::string(UI::UIPopConfirmYesOrNoParam::POPUP_PATH) +
                                   UI::UIPopConfirmYesOrNoParam::POPUP_NAME,
                               &BuildConfirmYesOrNoPopup);
    platform::Prefab::Register(std::string(UI::UIPopNotificationParam::POPUP_PATH) +
                                   UI::UIPopNotificationParam::POPUP_NAME,
                               &BuildNotificationPopup);
    // The remaining templates are kept by topic in classes of their own; a new group of popups
    // needs its Register call in this list, or its templates cannot be found.
    ServicePopupTemplates::Register();
    ProgressionPopupTemplates::Register();
    WorldMapTemplates::Register();
    ContentsPopupTemplates::Register();
    EventPopupTemplates::Register();
    ManagerPopupTemplates::Register();
    LaboratoryPopupTemplates::Register();
    EarningPopupTemplates::Register();
    InfoPopupTemplates::Register();
    LibraryPopupTemplates::Register();
    RewardPopupTemplates::Register();
    QuestPanelTemplates::Register();
    ShopTemplates::Register();
    EventInfoTemplates::Register();
    MilestoneTemplates::Register();
    PackagePopupTemplates::Register();
    GoldRushPopupTemplates::Register();
    RushManagerTemplates::Register();
    GoldRushTemplates::Register();
}
