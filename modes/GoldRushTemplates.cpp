/*
 * Builds the gold rush screen as one template: a view with three full-screen panels, each carrying
 * the component of one screen state. BuildView adds the view first, because every panel hangs
 * itself under the view and enters itself in the view's slots. All the panels start inactive, so
 * nothing shows until one is activated. The parts refer to each other through weak references, and
 * the click handlers test theirs before use. Register stores the builder under a path without
 * running it.
 */
#include "modes/GoldRushTemplates.h"

#include <string>

#include "flow/PoolTemplates.h"
#include "kinds/FocusObjectType.h"
#include "modes/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "rules/FocusObject.h"
#include "ui/hud/HudAnimations.h"
#include "ui/quick/UIGoldRushPass.h"
#include "ui/rush/UIGoldRushIdle.h"
#include "ui/rush/UIGoldRushStart.h"
#include "ui/rush/UIGoldRushTimer.h"
#include "ui/rush/UIGoldRushView.h"
#include "ui/text/UIText.h"
#include "ui/widget/UINoti.h"
#include "world/AnimationPlayer.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using State = UI::UIGoldRushView::State;

constexpr Vector2 GOLD_RUSH_CENTRE = {0.5f, 0.5f};
// Offsets from this anchor count from the parent's lower edge, so positive y leads into the
// screen.
constexpr Vector2 BOTTOM = {0.5f, 0.0f};
// Offsets from this anchor count from the parent's upper edge, so y is negative for what lies
// inside, such as -190 for the battle's top panel.
constexpr Vector2 TOP = {0.5f, 1.0f};

// Gold, orange and red: each level's bar runs down over the next one's colour.
const platform::Color HP_COLORS[] = {
    {0.96f, 0.77f, 0.26f, 1.0f},
    {0.94f, 0.54f, 0.14f, 1.0f},
    {0.85f, 0.27f, 0.23f, 1.0f},
};

// Lets the compiler deduce the type when a plain pointer is bound to a view's field. Panel names
// the type itself to get a reference to the base class.
template <class T>
platform::WeakRef<T> Ref(T* value) {
    return platform::WeakRef<T>(value);
}

// A panel over the whole screen carrying one screen state.
template <class T>
T* Panel(UI::UIGoldRushView* view, const char* name, State state) {
    GameObject* object = Stretch(Ui(name, view->transform()));
    auto* screen = object->AddComponent<T>();
    // The state is the key, so a second panel for the same state would take the first one's place.
    view->slots[state] = Ref<UI::UIGoldRushStateBase>(screen);
    // The panel is already inactive when it is returned; the builders go on filling it in that
    // condition.
    object->SetActive(false);
    return screen;
}

// A plain coloured rectangle over the whole of its parent.
platform::Image* Fill(GameObject* object, const platform::Color& colour) {
    // Stretches the object itself, so callers can pass one fresh from Ui without placing it.
    auto* image = Stretch(object)->AddComponent<platform::Image>();
    image->color(colour);
    return image;
}

// A bar whose fill rectangle follows its value; the fill is a plain colour.
platform::Slider* GoldRushBar(Transform* parent, const char* name, const platform::Color& colour,
                              platform::Image** fillOut) {
    // The bar has no backdrop of its own: where the fill has run back, whatever lies behind shows
    // through. The layered hit point bar depends on this.
    GameObject* object = Stretch(Ui(name, parent));
    auto* slider = object->AddComponent<platform::Slider>();
    GameObject* fill = Ui("Fill", object->transform());
    platform::Image* image = Fill(fill, colour);
    slider->fillRect(Rect(fill));
    // Starts full.
    slider->value(1.0f);
    // The fill's image is handed out only on request, for a caller that has to reach its colour
    // later; null means it is not needed.
    if (fillOut != nullptr) *fillOut = image;
    return slider;
}

void BuildIdle(UI::UIGoldRushView* view) {
    auto* idle = Panel<UI::UIGoldRushIdle>(view, "Idle", State::Idle);
    // The panel needs the way back to its view, while the view knows the panel through its slots.
    idle->view = Ref(view);
    Transform* t = idle->transform();

    GameObject* bottom = Place(Ui("Bottom", t), BOTTOM, {0.0f, 260.0f}, {1080.0f, 380.0f});
    (void)Picture(Stretch(Ui("Back", bottom->transform())), "UI/ShortMsg_Panel");
    Transform* b = bottom->transform();
    idle->txtRank = Ref(Field(b, "TxtRank", {0.0f, 120.0f}, {600.0f, 70.0f}, 52.0f));
    platform::Button* start = ButtonOn<UI::UIGoldRushIdle, &UI::UIGoldRushIdle::OnClickStartBtn>(
        idle, b, "BtnStart", "Lo_Start", GOLD_RUSH_CENTRE, {0.0f, -50.0f}, {480.0f, 140.0f});
    // The gold rush tutorial's last step points here.
    FocusObject::Settings startFocus;
    startFocus.type = FocusObjectType::UIRush;
    startFocus.useRectSizeFromUI = true;
    // The settings are passed in as the component is added, while the button reference is set on
    // the finished component.
    start->gameObject()->AddComponent<FocusObject>(startFocus)->btn = Ref(start);

    GameObject* info = Place(Ui("BtnInfo", b), GOLD_RUSH_CENTRE, {400.0f, -50.0f}, {110.0f, 110.0f});
    auto* infoButton = info->AddComponent<platform::Button>();
    infoButton->targetGraphic(Picture(info, "UI/Icon_Info"));
    (void)infoButton->onClick().AddListener([self = Ref(idle)] {
        // The listener holds a weak reference, so a click that comes after the component is gone
        // does nothing instead of using a dead pointer. The other listeners here work the same
        // way.
        if (UI::UIGoldRushIdle* i = self.get()) i->OnBtnDecs();
    });

    // The way back to the lobby shows only before a battle.
    GameObject* exit = Place(Ui("BtnExit", b), GOLD_RUSH_CENTRE, {-400.0f, -50.0f}, {120.0f, 120.0f});
    auto* exitButton = exit->AddComponent<platform::Button>();
    exitButton->targetGraphic(Picture(exit, "UI/Tab_GoMain"));
    (void)exitButton->onClick().AddListener([self = Ref(view)] {
        // Leaving is the view's job, so this button calls the view and not the idle panel.
        if (UI::UIGoldRushView* v = self.get()) v->OnBtnExit();
    });

    // The rush pass shortcut stands on the left under the top bar, where the lobby keeps its shortcuts.
    GameObject* passObject = Place(Ui("GoldRushPass", t), {0.0f, 1.0f}, {90.0f, -300.0f}, {120.0f, 120.0f});
    // The component sits on the outer object and the visible part on the child Body. Hiding Body
    // therefore leaves the component's own object active, and it can show Body again.
    auto* pass = passObject->AddComponent<UIGoldRushPass>();
    GameObject* body = Stretch(Ui("Body", passObject->transform()));
    auto* passButton = body->AddComponent<platform::Button>();
    passButton->targetGraphic(Picture(body, "UI/Quick_GoldRushPass"));
    (void)passButton->onClick().AddListener([self = Ref(pass)] {
        if (UIGoldRushPass* p = self.get()) p->OnBtnGoldRushPass();
    });
    body->SetActive(false);
    pass->body = Ref(body);
    // The dot is a child of Body, so it disappears together with the shortcut.
    pass->noti = Ref(Dot(body->transform(), {-40.0f, 40.0f}));
    idle->uiGoldRushPass = Ref(pass);
}

void BuildTimer(UI::UIGoldRushView* view) {
    UI::UIGoldRushTimer::RegisterMessages();
    auto* timer = Panel<UI::UIGoldRushTimer>(view, "Timer", State::Timer);
    Transform* t = timer->transform();
    // The count grows out of the middle of the screen; the clip scales this holder.
    GameObject* holder = Place(Ui("Count", t), GOLD_RUSH_CENTRE, {0.0f, 200.0f}, {700.0f, 300.0f});
    timer->txtCount = Ref(Field(holder->transform(), "TxtCount", {0.0f, 0.0f}, {700.0f, 300.0f}, 220.0f));
    auto* clips = timer->gameObject()->AddComponent<platform::Animation>();
    // Both a missing asset and a null clip are tolerated: the panel is still built and its player
    // still wired, but the Animation holds no clip.
    const platform::TextAsset* asset = platform::Resources::Load<platform::TextAsset>(GoldRushTemplates::CLIPS_ASSET);
    if (auto clip = asset != nullptr ? HudAnimations::ClipFrom(asset->text(), UI::UIGoldRushTimer::CLIP) : nullptr) {
        clips->clip(std::move(clip));
    }
    auto* player = timer->gameObject()->AddComponent<AnimationPlayer>();
    player->anim(Ref(clips));
    timer->anim = Ref(player);
}

void BuildStart(UI::UIGoldRushView* view) {
    auto* start = Panel<UI::UIGoldRushStart>(view, "Start", State::Start);
    Transform* t = start->transform();
    GameObject* top = Place(Ui("Top", t), TOP, {0.0f, -190.0f}, {1040.0f, 340.0f});
    (void)Picture(Stretch(Ui("Back", top->transform())), "UI/ShortMsg_Panel");
    Transform* p = top->transform();

    start->txtLv = Ref(Field(p, "TxtLv", {-300.0f, 110.0f}, {400.0f, 70.0f}, 52.0f));

    // The hammers picked up this battle; the pickups fly here.
    GameObject* hammer = Place(Ui("GoldHammer", p), GOLD_RUSH_CENTRE, {300.0f, 110.0f}, {360.0f, 80.0f});
    (void)Picture(Place(Ui("Icon", hammer->transform()), {0.0f, 0.5f}, {40.0f, 0.0f}, {72.0f, 72.0f}),
                  "Sprites/Icon_Currency_GoldHammer");
    start->txtGoldHammer = Ref(Field(hammer->transform(), "TxtGoldHammer", {10.0f, 0.0f}, {200.0f, 70.0f}, 52.0f));
    FocusObject::Settings focus;
    // This focus target gets no button, unlike the start button's: it marks a place and is not
    // tapped.
    focus.type = FocusObjectType::UIRushGoldHammer;
    focus.useRectSizeFromUI = true;
    (void)hammer->AddComponent<FocusObject>(focus);

    // The clock's bar runs down with the time left.
    GameObject* clock = Place(Ui("Time", p), GOLD_RUSH_CENTRE, {0.0f, 30.0f}, {960.0f, 30.0f});
    (void)Picture(Stretch(Ui("Frame", clock->transform())), "UI/Booster_Gauge");
    // Passes null for the fill because nothing here keeps the clock's image.
    start->time = Ref(GoldRushBar(clock->transform(), "Gauge", {0.55f, 0.8f, 0.95f, 1.0f}, nullptr));

    // The junk's hit points: the next level's colour behind, the trailing middle layer, the level's colour in front.
    GameObject* hp = Place(Ui("HpBar", p), GOLD_RUSH_CENTRE, {0.0f, -70.0f}, {960.0f, 70.0f});
    (void)Fill(Ui("Frame", hp->transform()), {0.05f, 0.05f, 0.07f, 0.9f});
    // The frame is 960 by 70 and this 948 by 58, which leaves a border of 6 on every side.
    GameObject* inner = Place(Ui("Inner", hp->transform()), GOLD_RUSH_CENTRE, {0.0f, 0.0f}, {948.0f, 58.0f});
    // Siblings draw in the order they are made, so Back, Middle, Front and the text must be
    // created in this order. With Middle and Front both full at the start, this colour is covered
    // at first.
    start->imgBackGauge = Ref(Fill(Ui("Back", inner->transform()), HP_COLORS[1]));
    start->middle = Ref(GoldRushBar(inner->transform(), "Middle", {1.0f, 0.96f, 0.88f, 1.0f}, nullptr));
    platform::Image* frontFill = nullptr;
    // The fill's image is kept besides the slider, since the value and the colour are reached
    // separately.
    start->front = Ref(GoldRushBar(inner->transform(), "Front", HP_COLORS[0], &frontFill));
    start->imgFrontGauge = Ref(frontFill);
    // The view gets its own copy of the colours. The bar starts with entry 0 in front and entry 1
    // behind, so the first two entries must match what is built above.
    start->HpColor.assign(std::begin(HP_COLORS), std::end(HP_COLORS));
    // Made last so that the number stays readable over all three layers.
    start->txtJunkHPBar = Ref(Field(inner->transform(), "TxtJunkHPBar", {0.0f, 0.0f}, {900.0f, 58.0f}, 40.0f));
}

// The view must exist before any panel: Panel uses its transform as the parent and its slots as
// the register.
void BuildView(GameObject& root) {
    auto* view = root.AddComponent<UI::UIGoldRushView>();
    BuildIdle(view);
    BuildTimer(view);
    BuildStart(view);
}

}  // namespace

void GoldRushTemplates::Register() {
    // The path is the folder, a slash and the view's template name; a lookup has to use exactly
    // the same string.
    platform::Prefab::Register(std::string(PoolTemplates::UI_ITEMS_FOLDER) + "/" + UI::UIGoldRushView::TEMPLATE,
                               &BuildView);
}
