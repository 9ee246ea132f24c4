/*
 * Builds the tutorial overlay in code: one canvas with the spotlight, dialog, finger and reward as
 * full-size children. The builders add a module component to a stretched object, fill its fields
 * with the parts they create and switch the object off at the end. Build then links the modules
 * into the view, through which they are reached later. Sibling order decides both what is drawn on
 * top and what a tap meets first, so the order of creation matters.
 */
#include "modes/TutorialOverlay.h"

#include "modes/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextTypewriter.h"
#include "rules/UITutorialView.h"
#include "ui/UISpineRenderer.h"
#include "ui/lobby/UITopBar.h"
#include "ui/text/TMPText.h"
#include "ui/text/TMPTextAnimator.h"
#include "ui/tutorial/UIFinger.h"
#include "ui/tutorial/UIFocus.h"
#include "ui/tutorial/UITutorialDialog.h"
#include "ui/tutorial/UITutorialReward.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

constexpr Vector2 TUTORIAL_OVERLAY_CENTRE = {0.5f, 0.5f};

// The method is a template argument, so the listener has only a weak reference to store. Once the
// module is destroyed a tap does nothing, where a raw pointer would dangle.
template <class TModule, auto Click>
void OnClick(GameObject* object, TModule* module) {
    auto* button = object->AddComponent<platform::Button>();
    // The tap areas keep their look when pressed.
    button->transition(platform::Button::Transition::None);
    (void)button->onClick().AddListener([self = platform::WeakRef<TModule>(module)] {
        if (TModule* m = self.get()) (m->*Click)();
    });
}

// The frame of the spotlight: four bars along the spot's edges, which leave the target itself uncovered.
void SpotEdges(Transform* spot) {
    constexpr float THICK = 10.0f;
    struct Edge {
        const char* name;
        Vector2 min, max, size;
    };
    // The anchors tie each bar to one edge, and the size adds to the anchored span. On a 200 by
    // 200 spot EdgeTop becomes 200 wide and 10 high, and it follows when the spot is resized.
    const Edge edges[] = {{"EdgeTop", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, THICK}},
                          {"EdgeBottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, THICK}},
                          {"EdgeLeft", {0.0f, 0.0f}, {0.0f, 1.0f}, {THICK, 0.0f}},
                          {"EdgeRight", {1.0f, 0.0f}, {1.0f, 1.0f}, {THICK, 0.0f}}};
    for (const Edge& e : edges) {
        GameObject* bar = Ui(e.name, spot);
        platform::RectTransform* rt = Rect(bar);
        rt->anchorMin(e.min);
        rt->anchorMax(e.max);
        rt->sizeDelta(e.size);
        rt->anchoredPosition({0.0f, 0.0f});
        Picture(bar, "UI/Tutorial_SpotEdge")->raycastTarget(false);
    }
}

// Spot and Button start centred at 200 by 200; the module gets both rects, so it can fit them to a
// target. Button is created second and therefore lies over the spot's picture.
UIFocus* BuildFocus(Transform* overlay) {
    GameObject* object = Stretch(Ui("UIFocus", overlay));
    auto* focus = object->AddComponent<UIFocus>();
    GameObject* spot = Place(Ui("Spot", object->transform()), TUTORIAL_OVERLAY_CENTRE, {0.0f, 0.0f}, {200.0f, 200.0f});
    focus->rectSpot = Rect(spot);
    focus->imgSpot = Picture(spot, "UI/Tutorial_Spot");
    SpotEdges(spot->transform());
    GameObject* tap = Place(Ui("Button", object->transform()), TUTORIAL_OVERLAY_CENTRE, {0.0f, 0.0f}, {200.0f, 200.0f});
    focus->rectButton = Rect(tap);
    focus->imgButton = Picture(tap, "UI/Tutorial_Button");
    OnClick<UIFocus, &UIFocus::OnClickButton>(tap, focus);
    object->SetActive(false);
    return focus;
}

UIFinger* BuildFinger(Transform* overlay) {
    GameObject* object = Stretch(Ui("UIFinger", overlay));
    auto* finger = object->AddComponent<UIFinger>();
    GameObject* hand =
        Place(Ui("Finger", object->transform()), TUTORIAL_OVERLAY_CENTRE, {0.0f, 0.0f}, {120.0f, 120.0f});
    finger->rectFinger = Rect(hand);
    // The finger only shows the way; taps go to what it points at.
    Picture(hand, "UI/Tutorial_Finger")->raycastTarget(false);
    object->SetActive(false);
    return finger;
}

// BtnNext is the first child, so the box and its contents are drawn over it. They have raycasts
// off for that reason: otherwise a tap on the box would not reach BtnNext.
UITutorialDialog* BuildDialog(Transform* overlay) {
    GameObject* object = Stretch(Ui("UITutorialDialog", overlay));
    auto* dialog = object->AddComponent<UITutorialDialog>();
    // The whole screen is the dialog's tap area.
    GameObject* tap = Stretch(Ui("BtnNext", object->transform()));
    (void)Picture(tap, "UI/Screen_Lock");
    OnClick<UITutorialDialog, &UITutorialDialog::OnBtn>(tap, dialog);

    GameObject* box = Place(Ui("Box", object->transform()), {0.5f, 0.0f}, {0.0f, 330.0f}, {1000.0f, 360.0f});
    Picture(box, "UI/Tutorial_DialogBox")->raycastTarget(false);
    Transform* b = box->transform();
    GameObject* render = Place(Ui("Render", b), {0.0f, 1.0f}, {0.0f, 0.0f}, {260.0f, 260.0f});
    dialog->trfRender = Rect(render);
    GameObject* actor = Stretch(Ui("Actor", render->transform()));
    actor->AddComponent<platform::SkeletonGraphic>()->raycastTarget(false);
    dialog->spine = actor->AddComponent<UISpineRenderer>();

    platform::Label* name = Text("TxtSpeekerName", b);
    Place(name->gameObject(), {0.0f, 1.0f}, {420.0f, -50.0f}, {520.0f, 70.0f});
    name->fontSize(40.0f);
    name->raycastTarget(false);  // a tap on the words is a tap on the dialog
    dialog->txtSpeekerName = name->gameObject()->AddComponent<UI::TMPText>();

    platform::Label* msg = Text("TxtMsg", b);
    Place(msg->gameObject(), TUTORIAL_OVERLAY_CENTRE, {0.0f, -30.0f}, {920.0f, 240.0f});
    msg->fontSize(40.0f);
    msg->raycastTarget(false);
    (void)msg->gameObject()->AddComponent<platform::TextTypewriter>();
    // Added after the typewriter, on the same label, so the typewriter is already there when the
    // animator arrives.
    dialog->txtMsg = msg->gameObject()->AddComponent<UI::TMPTextAnimator>();

    GameObject* arrow = Place(Ui("CloseArrow", b), {1.0f, 0.0f}, {-60.0f, 50.0f}, {64.0f, 64.0f});
    Picture(arrow, "UI/Tutorial_CloseArrow")->raycastTarget(false);
    // Hidden at first; the dialog keeps the object itself so that it can switch the arrow on and
    // off.
    arrow->SetActive(false);
    dialog->objCloseArrow = arrow;
    object->SetActive(false);
    return dialog;
}

}  // namespace

// A null uiRoot is accepted and leaves the overlay without a parent. The overlay object stays
// active; only its four children start hidden.
void TutorialOverlay::Build(GameObject* uiRoot, UITutorialView& view) {
    GameObject* overlay = Stretch(Ui("Tutorial", uiRoot != nullptr ? uiRoot->transform() : nullptr));
    auto* canvas = overlay->AddComponent<platform::Canvas>();
    // The overlay shares the lowered top bar's sorting layer, so CANVAS_ORDER ranks it among the
    // canvases of that layer.
    canvas->sortingLayerName(UITopBar::LAYER_LOWERED);
    canvas->sortingOrder(CANVAS_ORDER);
    Transform* t = overlay->transform();
    // Later siblings draw over earlier ones: the dialog over the spotlight, the finger over both.
    view.focus = UITutorialModule::Link(BuildFocus(t));
    view.dialog = UITutorialModule::Link(BuildDialog(t));
    view.finger = UITutorialModule::Link(BuildFinger(t));
    // Last sibling, so the reward is drawn over the finger too. It gets just its component here,
    // with no parts of its own.
    GameObject* reward = Stretch(Ui("UITutorialReward", t));
    view.reward = UITutorialModule::Link(reward->AddComponent<UITutorialReward>());
    reward->SetActive(false);
}
