/*
 * Builds the laboratory popups and their rows as object trees and registers the builders, popups
 * under their parameter type and rows under a name. A builder receives a root object, puts the
 * view or slot component on it, makes the children, and stores in the component's fields the
 * labels, images and togglers it will need. Button presses go the other way, into methods of that
 * same component. Where an object has several states, the parts for all of them are built at once,
 * and a toggler or an ordered list lets the component choose between them afterwards.
 */
#include "modes/LaboratoryPopupTemplates.h"

#include "kinds/FocusObjectType.h"
#include "modes/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "rules/FocusObject.h"
#include "ui/UISpineRenderer.h"
#include "ui/factory/ManagerSelectLabScrollController.h"
#include "ui/factory/UILaboratoryEmpty.h"
#include "ui/factory/UILaboratoryOpen.h"
#include "ui/factory/UILaboratoryResearching.h"
#include "ui/factory/UIPopConfirmPlaceManagerLabParam.h"
#include "ui/factory/UIPopConfirmPlaceManagerLabView.h"
#include "ui/factory/UIPopConfirmResearchParam.h"
#include "ui/factory/UIPopConfirmResearchView.h"
#include "ui/factory/UIPopExperimentLabParam.h"
#include "ui/factory/UIPopExperimentLabView.h"
#include "ui/factory/UIPopLaboratoryParam.h"
#include "ui/factory/UIPopLaboratoryView.h"
#include "ui/factory/UIPopManagerSelectLabParam.h"
#include "ui/factory/UIPopManagerSelectLabView.h"
#include "ui/factory/UIPopResearchAlarmView.h"
#include "ui/factory/UIPopResearchCompleteParam.h"
#include "ui/factory/UIPopResearchListParam.h"
#include "ui/factory/UIPopResearchListView.h"
#include "ui/factory/UISlotLaboratory.h"
#include "ui/factory/UISlotManagerLab.h"
#include "ui/factory/UISlotManagerSelectLab.h"
#include "ui/factory/UISlotResearch.h"
#include "ui/text/TMPText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/widget/UINoti.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

// Used as the anchor of nearly everything below, so an offset counts from the middle of the
// parent: positive x goes right, positive y goes up.
constexpr Vector2 LABORATORY_POPUP_CENTRE = {0.5f, 0.5f};
// A laboratory slot: a pooled row has no rectangle of its own to stretch over.
constexpr Vector2 SLOT = {900.0f, 280.0f};
// The buyable laboratories' anchors, top down, and one more for the package laboratory; the floors shown stand
// together in a column, a folded anchor taking no room.
constexpr int BUYABLE_ANCHORS = 3;
// Goes into both the computed height of the floors' column and the layout group's spacing. The two
// must agree, or four floors no longer fill the column exactly.
constexpr float ANCHOR_SPACING = 10.0f;
// The panel keeps clear of the top bar (150 high on the 1920 design screen) and of the counter it raises.
constexpr Vector2 LABORATORY_PANEL = {1000.0f, 1600.0f};

// The label carries position and font size, while the TMPText put on the same object is what the
// caller gets back, so a view writes its text through UIText without knowing the label.
UI::UIText* Line(Transform* parent, const char* name, Vector2 offset, Vector2 size, float fontSize = 34.0f) {
    platform::Label* label = Text(name, parent);
    Place(label->gameObject(), LABORATORY_POPUP_CENTRE, offset, size);
    label->fontSize(fontSize);
    return label->gameObject()->AddComponent<UI::TMPText>();
}
// A bar over the whole of its object whose fill follows its value.
platform::Slider* LaboratoryPopupBar(GameObject* object) {
    return GaugeBar(object);
}

// No sprite is given here; the image is returned so that the caller can store it in the view or
// slot that will supply one.
platform::Image* LaboratoryPopupIcon(Transform* parent, const char* name, Vector2 offset, Vector2 size) {
    return Place(Ui(name, parent), LABORATORY_POPUP_CENTRE, offset, size)->AddComponent<platform::Image>();
}

// A caption of the key at `offset`.
void Caption(Transform* parent, const char* name, const char* key, Vector2 offset, Vector2 size,
             float fontSize = 30.0f) {
    // The text comes from the localisation key and the label is not returned. Text that a view has
    // to change is therefore made with Line or Field instead.
    platform::Label* label = LocalText(name, parent, key);
    Place(label->gameObject(), LABORATORY_POPUP_CENTRE, offset, size);
    label->fontSize(fontSize);
}

// The click handler is a template argument, so the method is bound at compile time and must belong
// to T. The button is anchored at its parent's centre; an empty caption is passed where the caller
// puts its own contents on the button.
template <class T, auto Click>
platform::Button* LabTap(T* target, Transform* parent, const char* name, const char* caption, Vector2 offset,
                      Vector2 size) {
    return ButtonOn<T, Click>(target, parent, name, caption, LABORATORY_POPUP_CENTRE, offset, size);
}

// The settings are filled in before AddComponent because the component takes them on creation.
// With useRectSizeFromUI set, the object it is put on needs a rectangle of the right size, which
// is why callers pass a sized button or body and not a row's root.
FocusObject* Focus(GameObject* object, FocusObjectType type) {
    FocusObject::Settings focus;
    focus.type = type;
    focus.useRectSizeFromUI = true;
    return object->AddComponent<FocusObject>(focus);
}

// The face of a laboratory that is owned and idle: one button that starts research. The dot is a
// child of the button and sits in its upper right corner, (190, 40) on a button reaching to (210,
// 55).
UILaboratoryOpen* OpenView(GameObject* panel) {
    auto* view = panel->AddComponent<UILaboratoryOpen>();
    Transform* t = panel->transform();
    platform::Button* research = LabTap<UILaboratoryOpen, &UILaboratoryOpen::OnBtnClickResearch>(
        view, t, "BtnResearch", "Lo_Laboratory_StartResearch", {0.0f, 0.0f}, {420.0f, 110.0f});
    view->noti = Dot(research->gameObject()->transform(), {190.0f, 40.0f}, 34.0f);
    return view;
}

// The face of a floor not yet bought. The view is the return value, so the focus mark on the buy
// button comes back through the reference parameter for the slot to keep.
UILaboratoryEmpty* EmptyView(GameObject* panel, FocusObject*& focus) {
    auto* view = panel->AddComponent<UILaboratoryEmpty>();
    Transform* t = panel->transform();
    view->txtLabName = Line(t, "LabName", {0.0f, 105.0f}, {800.0f, 50.0f}, 40.0f);

    // Holds the price and the unlock condition, so packageToggler switches both together. The
    // laboratory's name and the buy button hang on the panel itself and are not affected by it.
    GameObject* priced = Stretch(Ui("Priced", t));
    view->packageToggler = Shows(t, "PackageToggler", priced);
    Transform* p = priced->transform();
    // The price in gems, under the buy button.
    view->txtCost = Line(p, "Cost", {0.0f, -105.0f}, {300.0f, 44.0f});
    // Left of the buy button while locked: the world level that opens the floor, its number on a badge.
    GameObject* locked = Stretch(Ui("Locked", p));
    // Locked is nested in Priced, so hiding Priced hides the unlock condition too, whatever state
    // this toggler has.
    view->btnToggler = Shows(p, "BtnToggler", locked);
    GameObject* worldLevel = Stretch(Ui("WorldLevel", locked->transform()));
    view->txtUnlockLv = Line(worldLevel->transform(), "UnlockLv", {-340.0f, 15.0f}, {180.0f, 44.0f});
    GameObject* badge =
        Place(Ui("LabelBadge", worldLevel->transform()), LABORATORY_POPUP_CENTRE, {340.0f, 15.0f}, {90.0f, 60.0f});
    (void)Picture(badge, "UI/Popup_Panel");
    view->txtLabelLv = Line(badge->transform(), "LabelLv", {0.0f, 0.0f}, {90.0f, 60.0f});
    GameObject* outWorld =
        Place(Ui("OutWorld", locked->transform()), LABORATORY_POPUP_CENTRE, {-340.0f, 15.0f}, {180.0f, 44.0f});
    (void)LocalText("OutWorldText", outWorld->transform(), "Lo_UI_Unlock");
    view->outWorldToggler = Shows(locked->transform(), "OutWorldToggler", outWorld);

    platform::Button* buy = LabTap<UILaboratoryEmpty, &UILaboratoryEmpty::OnBtnClickPurchase>(
        view, t, "BtnPurchase", "Lo_UI_Purchase", {0.0f, 15.0f}, {420.0f, 100.0f});
    // The toggler is reset before its fields are set, so that the reset cannot undo them. The
    // state is written straight to _toggle and not applied here.
    auto* gray = buy->gameObject()->AddComponent<UI::GrayToggler>();
    gray->Reset();
    gray->_toggle = true;  // the first refresh greys it when the gems fall short
    // The picture is looked up on the button's object and listed only if there is one, so the list
    // never receives a null image.
    if (auto* picture = buy->gameObject()->GetComponent<platform::Image>()) gray->images.emplace_back(picture);
    view->grayToggler = gray;
    focus = Focus(buy->gameObject(), FocusObjectType::UIButtonPurchaseLabo);
    return view;
}

// The face of a laboratory at work, in three parts: the icon at the left, levels, values and
// progress in the middle, and the manager button at the right. As in EmptyView, the focus mark is
// handed back through the reference.
UILaboratoryResearching* ResearchingView(GameObject* panel, FocusObject*& focus) {
    auto* view = panel->AddComponent<UILaboratoryResearching>();
    Transform* t = panel->transform();
    view->imgIcon = Place(Ui("Icon", t), LABORATORY_POPUP_CENTRE, {-360.0f, 40.0f}, {120.0f, 120.0f})
                        ->AddComponent<platform::Image>();
    view->txtName = Line(t, "Name", {-40.0f, 110.0f}, {500.0f, 44.0f}, 38.0f);
    // Two columns of current and next: x = -200 holds what applies now and x = 0 what the research
    // leads to, with the level on the upper line and the value on the lower.
    view->txtCurLv = Line(t, "CurLv", {-200.0f, 60.0f}, {160.0f, 40.0f});
    view->txtNextLv = Line(t, "NextLv", {0.0f, 60.0f}, {160.0f, 40.0f});
    view->txtCurState = Line(t, "CurState", {-200.0f, 15.0f}, {160.0f, 40.0f});
    view->txtNextState = Line(t, "NextState", {0.0f, 15.0f}, {160.0f, 40.0f});

    GameObject* barObject = Place(Ui("Progress", t), LABORATORY_POPUP_CENTRE, {-100.0f, -30.0f}, {480.0f, 36.0f});
    view->slider = LaboratoryPopupBar(barObject);
    // A child of the bar and as large as it, so the remaining time is centred over the fill and
    // follows the bar if that is moved.
    view->txtLeftTime = Line(barObject->transform(), "LeftTime", {0.0f, 0.0f}, {480.0f, 36.0f}, 28.0f);

    // While running: finish at once and change; once finished: collect.
    GameObject* running = Stretch(Ui("Running", t));
    GameObject* finished = Stretch(Ui("Finished", t));
    // The toggler lives on an object of its own, beside the two groups. On one of them it would be
    // switched off together with that group.
    auto* runningToggler = Stretch(Ui("RunningToggler", t))->AddComponent<UI::ActiveToggler>();
    runningToggler->AddGroup(running);
    runningToggler->AddGroup(finished);
    // Running is the side shown while the toggler is on. It starts on, and Apply brings both
    // objects into line with that before the view has refreshed anything.
    runningToggler->exclusive(running);
    runningToggler->_toggle = true;
    runningToggler->Apply();
    view->toggler = runningToggler;
    // The caption is empty because a gem picture and the cost, added below, take its place. This
    // button spans x from -270 to 10 and the change button beside it from 20 to 260, which leaves
    // a gap of 10.
    platform::Button* now = LabTap<UILaboratoryResearching, &UILaboratoryResearching::OnClickBtnImmediatelyComplete>(
        view, running->transform(), "BtnImmediately", "", {-130.0f, -95.0f}, {280.0f, 80.0f});
    (void)Picture(
        Place(Ui("Gem", now->gameObject()->transform()), LABORATORY_POPUP_CENTRE, {-70.0f, 0.0f}, {56.0f, 56.0f}),
        "Sprites/Icon_Currency_Gem");
    view->txtImmedCost = Line(now->gameObject()->transform(), "ImmedCost", {30.0f, 0.0f}, {160.0f, 70.0f});
    (void)LabTap<UILaboratoryResearching, &UILaboratoryResearching::OnBtnReserch>(
        view, running->transform(), "BtnChange", "Lo_Laboratory_StartResearch", {140.0f, -95.0f}, {240.0f, 80.0f});
    platform::Button* collect = LabTap<UILaboratoryResearching, &UILaboratoryResearching::OnClickBtnCompleteResearch>(
        view, finished->transform(), "BtnComplete", "Lo_UI_Receive", {0.0f, -95.0f}, {400.0f, 80.0f});
    // The dot hangs on the collect button, which belongs to the finished group, so it cannot show
    // while the research is still running.
    view->noti = Dot(collect->gameObject()->transform(), {130.0f, 30.0f}, 34.0f);

    // Made on the panel and not in either group, so the manager can be seen in both the running
    // and the finished state.
    platform::Button* manager = LabTap<UILaboratoryResearching, &UILaboratoryResearching::OnClickBtnSelectManager>(
        view, t, "BtnManager", "", {360.0f, 40.0f}, {160.0f, 160.0f});
    Transform* m = manager->gameObject()->transform();
    GameObject* frame = Stretch(Ui("EmptyFrame", m));
    (void)Picture(frame, "UI/Button");
    // The field takes the frame's whole object, not its image, so the view can switch the empty
    // frame as one piece.
    view->imgManagerSlot = frame;
    GameObject* figure = Place(Ui("Manager", m), LABORATORY_POPUP_CENTRE, {0.0f, 10.0f}, {140.0f, 140.0f});
    // The skeleton graphic goes on before the UISpineRenderer, so it is already there when the
    // renderer joins the same object.
    figure->AddComponent<platform::SkeletonGraphic>();
    view->manSpine = figure->AddComponent<UISpineRenderer>();
    GameObject* placed = Place(Ui("Placed", m), LABORATORY_POPUP_CENTRE, {0.0f, 62.0f}, {160.0f, 36.0f});
    (void)Picture(placed, "UI/Popup_Panel");
    Caption(placed->transform(), "PlacedText", "Lo_Laboratory_Placed", {0.0f, 0.0f}, {160.0f, 36.0f}, 26.0f);
    // The toggler's holder is made under the button while the mark is its sibling, so hiding the
    // mark does not hide the toggler. The mark lies along the button's upper edge: centre 62 plus
    // half of 36 gives 80, half the button's height.
    view->manToggler = Shows(m, "ManToggler", placed);
    focus = Focus(manager->gameObject(), FocusObjectType::UIButtonResearchEquipSlot);
    return view;
}

// The row for one floor. The three faces are stretched over the same body and lie on top of each
// other, so exactly one of them should be visible at a time.
void BuildLaboratorySlot(GameObject& root) {
    auto* slot = root.AddComponent<UISlotLaboratory>();
    GameObject* body = Place(Ui("Body", root.transform()), LABORATORY_POPUP_CENTRE, {0.0f, 0.0f}, SLOT);
    slot->imgBg = body->AddComponent<platform::Image>();
    Transform* t = body->transform();
    GameObject* open = Stretch(Ui("Open", t));
    GameObject* empty = Stretch(Ui("Empty", t));
    GameObject* researching = Stretch(Ui("Researching", t));
    FocusObject* buyFocus = nullptr;
    FocusObject* equipFocus = nullptr;
    // The elements of a braced list are evaluated from left to right, and the two focus pointers
    // are filled in during this statement. Reading them must therefore stay below it; above it
    // they are still null.
    slot->labState = {OpenView(open), EmptyView(empty, buyFocus), ResearchingView(researching, equipFocus)};
    // Same order as labState: 0 open, 1 empty, 2 researching. Both lists have to be changed
    // together, or the object shown and the view refreshed would belong to different states.
    slot->togglers = {open, empty, researching};
    slot->focusObjectPurchaseButton = buyFocus;
    slot->focusObjectEquipSlot = equipFocus;
}

// The main popup: a column of anchors for the floors, then the time reduction, the experiment and
// automatic placement buttons, and close at the bottom.
void BuildLaboratory(GameObject& root) {
    PopupBack(root, LABORATORY_PANEL);
    auto* view = root.AddComponent<UIPopLaboratoryView>();
    Transform* t = root.transform();
    Caption(t, "Title", "Lo_Town_Laboratory", {0.0f, 750.0f}, {800.0f, 60.0f}, 46.0f);
    // Four floors with three gaps: 280 * 4 + 10 * 3 = 1150. Placing the centre at 700 - 575 = 125
    // pins the column's top edge at 700, just below the title, and its bottom edge at -450, above
    // the time reduction line at -505.
    const float floorsHeight = SLOT.y * (BUYABLE_ANCHORS + 1) + ANCHOR_SPACING * BUYABLE_ANCHORS;
    GameObject* floors = Place(Ui("Floors", t), LABORATORY_POPUP_CENTRE, {0.0f, 700.0f - floorsHeight / 2.0f},
                               {SLOT.x, floorsHeight});
    floors->AddComponent<platform::VerticalLayoutGroup>()->spacing = ANCHOR_SPACING;
    // The bound is inclusive on purpose: with BUYABLE_ANCHORS at 3 this makes anchors 0 to 3, the
    // last one for the package laboratory.
    for (int i = 0; i <= BUYABLE_ANCHORS; ++i) {
        // All anchors get the same place, the first position measured from the column's upper left
        // corner. Spreading them downwards is left to the layout group.
        GameObject* anchor = Place(Ui("Anchor" + std::to_string(i), floors->transform()), {0.0f, 1.0f},
                                   {SLOT.x / 2.0f, -SLOT.y / 2.0f}, SLOT);
        // The floors are not built here. The view receives the anchors in order from the top and
        // uses them as parents for the slots, so the position in this list decides where a floor
        // stands.
        view->slotHolders.emplace_back(anchor->transform());
    }
    platform::Button* experiment = ButtonOn<UIPopLaboratoryView, &UIPopLaboratoryView::OnBtnOpenExperimentLab>(
        view, t, "BtnExperiment", "Lo_Experiment", LABORATORY_POPUP_CENTRE, {-250.0f, -600.0f}, {400.0f, 110.0f});
    view->notiExperimentPointRcvable = Dot(experiment->gameObject()->transform(), {180.0f, 40.0f}, 34.0f);
    (void)Focus(experiment->gameObject(), FocusObjectType::UIExperimentEnter);
    platform::Button* autoButton = ButtonOn<UIPopLaboratoryView, &UIPopLaboratoryView::OnClickBtnAuto>(
        view, t, "BtnAuto", "Lo_UI_AutoPlacement", LABORATORY_POPUP_CENTRE, {250.0f, -600.0f}, {400.0f, 110.0f});
    // The mark is a child of the button, and so is its toggler. It covers x from 150 to 190 on a
    // button that ends at 200, so it stays inside the right edge.
    GameObject* on = Place(Ui("AutoOn", autoButton->gameObject()->transform()), LABORATORY_POPUP_CENTRE, {170.0f, 0.0f},
                           {40.0f, 40.0f});
    (void)Picture(on, "UI/Noti_Dot");
    view->autoToggler = Shows(autoButton->gameObject()->transform(), "AutoToggler", on);
    view->txtTime = Line(t, "ReductionTime", {0.0f, -505.0f}, {800.0f, 44.0f});
    view->anim = root.AddComponent<platform::Animator>();
    CloseButton(view, {0.0f, -730.0f});
}

// --- the research list, its question and its notice ---

constexpr Vector2 RESEARCH_ROW = {960.0f, 210.0f};
// The position in this list is the number passed to OnBtnClickBottom, and also the order of the
// tab dots and marks. The loop that builds the tabs counts to a fixed 4, so a change in length has
// to be made there as well.
constexpr const char* RESEARCH_TABS[] = {"Lo_UI_Dismantle", "Lo_UI_Manufacture", "Lo_UI_Sale", "Lo_UI_Utility"};

// A row of the research list with three faces over one body: locked until a total level is
// reached, waiting to be discovered, and known with its level, values, time and cost.
void BuildResearchSlot(GameObject& root) {
    auto* slot = root.AddComponent<UISlotResearch>();
    GameObject* body = Place(Ui("Body", root.transform()), LABORATORY_POPUP_CENTRE, {0.0f, 0.0f}, RESEARCH_ROW);
    (void)Picture(body, "UI/Shop_Slot");
    // The mark is put on the body because it takes its size from the rectangle, and the body is
    // what has the row's 960 by 210.
    slot->focusObjectSlot = Focus(body, FocusObjectType::UIResearchSlot);
    Transform* t = body->transform();

    GameObject* locked = Stretch(Ui("Unlock", t));
    Caption(locked->transform(), "ReqCaption", "Lo_Laboratory_ReqTotalLv", {-120.0f, 0.0f}, {560.0f, 50.0f}, 34.0f);
    slot->txtReqUnlockLv = Field(locked->transform(), "ReqUnlockLv", {280.0f, 0.0f}, {160.0f, 60.0f}, 48.0f);

    GameObject* fresh = Stretch(Ui("NewResearch", t));
    Caption(fresh->transform(), "NewCaption", "Lo_NewDiscovery", {-200.0f, 0.0f}, {460.0f, 60.0f}, 40.0f);
    platform::Button* discover = LabTap<UISlotResearch, &UISlotResearch::OnBtnClickDiscoverRes>(
        slot, fresh->transform(), "BtnDiscover", "Lo_Laboratory_Discover", {270.0f, 0.0f}, {320.0f, 110.0f});
    // A second mark of its own kind, besides the one for the whole row, so the discover button can
    // be pointed out separately.
    slot->focusObjectNewResearchButton = Focus(discover->gameObject(), FocusObjectType::UINewResearchFindButton);
    slot->noti = Dot(discover->gameObject()->transform(), {140.0f, 40.0f}, 34.0f);

    GameObject* known = Stretch(Ui("Discover", t));
    Transform* k = known->transform();
    slot->imgIcon = LaboratoryPopupIcon(k, "Icon", {-390.0f, 0.0f}, {140.0f, 140.0f});
    slot->txtName = Field(k, "Name", {-110.0f, 60.0f}, {380.0f, 50.0f}, 36.0f);
    slot->txtLv = Field(k, "Lv", {150.0f, 60.0f}, {180.0f, 44.0f}, 30.0f);
    slot->txtCurStat = Field(k, "CurStat", {-200.0f, 5.0f}, {200.0f, 44.0f}, 32.0f);
    Caption(k, "Arrow", "Lo_UI_Next", {-60.0f, 5.0f}, {100.0f, 40.0f}, 26.0f);
    slot->txtNextStat = Field(k, "NextStat", {80.0f, 5.0f}, {200.0f, 44.0f}, 32.0f);
    slot->txtTime = Field(k, "Time", {-130.0f, -55.0f}, {360.0f, 40.0f}, 28.0f);

    // Wraps the start button so that the top level toggler can remove it as a whole, whatever the
    // state of the plate shown on it.
    GameObject* startable = Stretch(Ui("Startable", k));
    // The caption is left empty because the button carries two lines made by hand: what it does at
    // y = 25 and the cost at y = -25.
    platform::Button* start = LabTap<UISlotResearch, &UISlotResearch::OnBtnClickPurchase>(
        slot, startable->transform(), "BtnStart", "", {330.0f, -20.0f}, {240.0f, 130.0f});
    Caption(start->gameObject()->transform(), "StartCaption", "Lo_Laboratory_StartResearch", {0.0f, 25.0f},
            {220.0f, 40.0f}, 28.0f);
    slot->txtCost = Field(start->gameObject()->transform(), "Cost", {0.0f, -25.0f}, {220.0f, 44.0f}, 34.0f);
    // Has the same size as the button, 240 by 130, so that it covers both lines while the research
    // runs. Being a child of the button, it disappears along with it at the top level.
    GameObject* running = Place(Ui("Researching", start->gameObject()->transform()), LABORATORY_POPUP_CENTRE,
                                {0.0f, 0.0f}, {240.0f, 130.0f});
    (void)Picture(running, "UI/Popup_Panel");
    Caption(running->transform(), "RunningCaption", "Lo_Laboratory_Researching", {0.0f, 0.0f}, {220.0f, 50.0f}, 30.0f);
    slot->resToggler = Shows(start->gameObject()->transform(), "ResToggler", running);

    // At the top level the start button gives way to the level reached.
    GameObject* top = Place(Ui("MaxLv", k), LABORATORY_POPUP_CENTRE, {330.0f, -20.0f}, {240.0f, 130.0f});
    (void)Picture(top, "UI/Popup_Panel");
    Caption(top->transform(), "MaxCaption", "Lo_UI_Max", {0.0f, 25.0f}, {220.0f, 40.0f}, 32.0f);
    slot->txtMaxLv = Field(top->transform(), "MaxLvText", {0.0f, -25.0f}, {220.0f, 44.0f}, 32.0f);
    // Top is the exclusive side and the toggler starts off, so a new row shows the start button
    // until the slot says that the top level is reached. The plate takes exactly the button's
    // place and size.
    auto* maxToggler = Stretch(Ui("MaxLvToggler", k))->AddComponent<UI::ActiveToggler>();
    maxToggler->AddGroup(top);
    maxToggler->AddGroup(startable);
    maxToggler->exclusive(top);
    maxToggler->_toggle = false;
    maxToggler->Apply();
    slot->maxLvToggler = maxToggler;

    // The order is the state number: 0 locked, 1 to be discovered, 2 known. The object names
    // differ from the variables, so go by the position in the list.
    slot->toggler = {locked, fresh, known};
}

// The popup with four tabs over one scrolling page. The rows themselves are not made here; the
// view gets a holder and a step to place them with.
void BuildResearchList(GameObject& root) {
    PopupBack(root, {1000.0f, 1900.0f});
    auto* view = root.AddComponent<UIPopResearchListView>();
    Transform* t = root.transform();
    Caption(t, "Title", "Lo_Town_Laboratory", {0.0f, 880.0f}, {800.0f, 70.0f}, 50.0f);
    view->txtTotalLv = Field(t, "TotalLv", {0.0f, 800.0f}, {800.0f, 50.0f}, 36.0f);

    GameObject* marks = Stretch(Ui("TabMarks", t));
    auto* tabs = marks->AddComponent<UI::ActiveToggler>();
    for (int i = 0; i < 4; ++i) {
        // Gives x = -360, -120, 120 and 360. The tabs are 230 wide, so 10 stays free between
        // neighbours.
        const float x = -360.0f + 240.0f * static_cast<float>(i);
        platform::Button* tab = CaptionButton(t, std::string("Tab") + std::to_string(i), RESEARCH_TABS[i],
                                              LABORATORY_POPUP_CENTRE, {x, 700.0f}, {230.0f, 100.0f});
        (void)tab->onClick().AddListener([self = platform::WeakRef<UIPopResearchListView>(view), i] {
            // The button keeps a weak reference, so a click after the view is gone does nothing
            // instead of reaching a dead object. The tab number is captured by value, because the
            // loop variable has changed or ended by the time of a click.
            if (UIPopResearchListView* v = self.get()) v->OnBtnClickBottom(i);
        });
        // The caption is a child made by CaptionButton, so its label has to be looked up before it
        // can be made smaller.
        if (auto* caption = tab->gameObject()->GetComponentInChildren<platform::Label>()) caption->fontSize(30.0f);
        view->noti.emplace_back(Dot(tab->gameObject()->transform(), {100.0f, 40.0f}, 34.0f));
        // The strip sits directly below its tab: the tab ends at 700 - 50 = 650 and the strip
        // covers 634 to 646.
        GameObject* mark = Place(Ui(std::string("Mark") + std::to_string(i), marks->transform()),
                                 LABORATORY_POPUP_CENTRE, {x, 640.0f}, {230.0f, 12.0f});
        (void)Picture(mark, "UI/Booster_Fill");
        // One group for one mark, added in tab order, so group i belongs to tab i.
        tabs->AddGroup(mark);
    }
    view->toggler = tabs;

    // The visible window of the list, from y = 620 down to -800, between the tab marks and the
    // close button. The mask cuts off rows that scroll beyond it.
    GameObject* page = Place(Ui("Rows", t), LABORATORY_POPUP_CENTRE, {0.0f, -90.0f}, {980.0f, 1420.0f});
    (void)page->AddComponent<platform::RectMask2D>();
    // Starts with a height of 0, since the number of rows is not known yet.
    GameObject* content = Place(Ui("Content", page->transform()), {0.5f, 1.0f}, {0.0f, 0.0f}, {RESEARCH_ROW.x, 0.0f});
    // With the pivot on the upper edge, height added later extends downwards and the first row
    // stays at the top of the page. A central pivot would push half of the growth above it.
    Rect(content)->pivot({0.5f, 1.0f});
    auto* scroll = page->AddComponent<platform::ScrollRect>();
    scroll->content = Rect(content);
    scroll->horizontal = false;
    scroll->movementType = platform::ScrollRect::MovementType::Clamped;
    view->holder = content->transform();
    // The distance from one row to the next: 210 for the row and 14 of gap make 224, so the fourth
    // row begins 672 below the first. There is no layout group on the content, so the rows depend
    // on this step.
    view->rowStep = RESEARCH_ROW.y + 14.0f;
    CloseButton(view, {0.0f, -870.0f});
}

// The question before a research starts, with its icon, level, effect, time and cost. The lower
// buttons are the two answers: start at the right, close at the left.
void BuildConfirmResearch(GameObject& root) {
    PopupBack(root, {900.0f, 1100.0f});
    auto* view = root.AddComponent<UIPopConfirmResearchView>();
    Transform* t = root.transform();
    Caption(t, "Ask", "Lo_Laboratory_AskStartResearch", {0.0f, 460.0f}, {800.0f, 60.0f}, 40.0f);
    view->imgIcon = LaboratoryPopupIcon(t, "Icon", {0.0f, 300.0f}, {180.0f, 180.0f});
    view->txtName = Field(t, "Name", {0.0f, 170.0f}, {800.0f, 56.0f}, 42.0f);
    view->txtLv = Field(t, "Lv", {0.0f, 115.0f}, {400.0f, 44.0f}, 32.0f);
    view->txtDesc = Field(t, "Desc", {0.0f, 55.0f}, {800.0f, 50.0f}, 32.0f);

    // Below the top level the current and next values are shown side by side; at the top a single
    // value takes the same line, y = -20. The two groups would overlap, so the toggler below must
    // choose one.
    GameObject* below = Stretch(Ui("BelowMax", t));
    view->txtCurStat = Field(below->transform(), "CurStat", {-200.0f, -20.0f}, {260.0f, 50.0f}, 38.0f);
    Caption(below->transform(), "Arrow", "Lo_UI_Next", {0.0f, -20.0f}, {120.0f, 44.0f}, 28.0f);
    view->txtNextStat = Field(below->transform(), "NextStat", {200.0f, -20.0f}, {260.0f, 50.0f}, 38.0f);
    GameObject* top = Stretch(Ui("AtMax", t));
    Caption(top->transform(), "MaxCaption", "Lo_UI_MaxLv_1", {0.0f, 30.0f}, {800.0f, 44.0f}, 30.0f);
    view->txtMaxStat = Field(top->transform(), "MaxStat", {0.0f, -20.0f}, {400.0f, 50.0f}, 38.0f);
    auto* maxToggler = Stretch(Ui("MaxToggler", t))->AddComponent<UI::ActiveToggler>();
    maxToggler->AddGroup(top);
    maxToggler->AddGroup(below);
    maxToggler->exclusive(top);
    // Starts off, which shows the comparison of current and next values until the view decides
    // otherwise.
    maxToggler->_toggle = false;
    maxToggler->Apply();
    view->toggler = maxToggler;

    view->txtTime = Field(t, "Time", {0.0f, -110.0f}, {600.0f, 50.0f}, 34.0f);
    platform::Button* yes = ButtonOn<UIPopConfirmResearchView, &UIPopConfirmResearchView::OnClickYes>(
        view, t, "BtnYes", "", LABORATORY_POPUP_CENTRE, {220.0f, -400.0f}, {400.0f, 130.0f});
    // As on the rows of the list, the caption and the cost are two separate lines on a button
    // without a caption of its own.
    Caption(yes->gameObject()->transform(), "YesCaption", "Lo_Laboratory_StartResearch", {0.0f, 28.0f}, {380.0f, 44.0f},
            32.0f);
    view->txtCost = Field(yes->gameObject()->transform(), "Cost", {0.0f, -26.0f}, {380.0f, 50.0f}, 38.0f);
    (void)Focus(yes->gameObject(), FocusObjectType::UIEquipResearchConfirmButton);
    CloseButton(view, {-220.0f, -400.0f});
}

// The notice for a finished research. The title is a field and not a fixed caption, so the view
// supplies its text as well as the icon and the name.
void BuildResearchAlarm(GameObject& root) {
    PopupBack(root, {860.0f, 760.0f});
    auto* view = root.AddComponent<UIPopResearchAlarmView>();
    Transform* t = root.transform();
    view->txtTitle = Field(t, "Title", {0.0f, 270.0f}, {780.0f, 70.0f}, 50.0f);
    view->imgIcon = LaboratoryPopupIcon(t, "Icon", {0.0f, 60.0f}, {240.0f, 240.0f});
    view->txtName = Field(t, "Name", {0.0f, -140.0f}, {780.0f, 56.0f}, 40.0f);
    // Made with ButtonOn because the button itself is needed afterwards, to put the focus mark on
    // it.
    platform::Button* close = ButtonOn<UIPopResearchAlarmView, &UIPopResearchAlarmView::OnCloseSelf>(
        view, t, "BtnClose", "Lo_UI_Close", LABORATORY_POPUP_CENTRE, {0.0f, -280.0f}, {400.0f, 110.0f});
    (void)Focus(close->gameObject(), FocusObjectType::UICloseResearchAlarm);
}

// --- the laboratory manager choice ---

constexpr Vector2 MANAGER_ROW = {960.0f, 300.0f};

// A manager's portrait card, shared by the rows of the choice and by the question about moving a
// manager. The whole card is the button, with its background picture as the target graphic.
UI::UISlotManagerLab* LabManagerCard(Transform* parent, const char* name, Vector2 offset) {
    GameObject* object = Place(Ui(name, parent), LABORATORY_POPUP_CENTRE, offset, {240.0f, 280.0f});
    auto* card = object->AddComponent<UI::UISlotManagerLab>();
    auto* button = object->AddComponent<platform::Button>();
    button->targetGraphic(Picture(object, "UI/Button"));
    (void)button->onClick().AddListener([self = platform::WeakRef<UI::UISlotManagerLab>(card)] {
        // Weak for the same reason as the research tabs: the click may outlive the card component.
        if (UI::UISlotManagerLab* c = self.get()) c->OnBtnSlot();
    });
    Transform* t = object->transform();
    // Frame, inner frame and portrait share one centre and shrink from 220 to 200 to 180, which
    // leaves a border of 10 around each inner picture.
    card->frame = LaboratoryPopupIcon(t, "Frame", {0.0f, 20.0f}, {220.0f, 220.0f});
    card->innerFrameSprite = LaboratoryPopupIcon(t, "InnerFrame", {0.0f, 20.0f}, {200.0f, 200.0f});
    card->imgManager = LaboratoryPopupIcon(t, "Portrait", {0.0f, 20.0f}, {180.0f, 180.0f});
    card->imgType = LaboratoryPopupIcon(t, "Type", {-90.0f, 110.0f}, {48.0f, 48.0f});
    card->txtLv = Field(t, "Lv", {80.0f, 110.0f}, {70.0f, 40.0f}, 28.0f);
    card->txtName = Field(t, "Name", {0.0f, -110.0f}, {230.0f, 40.0f}, 28.0f);
    GameObject* placed = Place(Ui("Placed", t), LABORATORY_POPUP_CENTRE, {0.0f, -65.0f}, {200.0f, 40.0f});
    (void)Picture(placed, "UI/Popup_Panel");
    Caption(placed->transform(), "PlacedMark", "Lo_Laboratory_Placed", {0.0f, 0.0f}, {200.0f, 40.0f});
    card->placement = Shows(t, "PlacementToggler", placed);
    return card;
}

// A manager row: its card, the time it takes off, the conformity mark, and place or take off.
void ManagerSelectLabRow(GameObject& root, UI::UISlotManagerSelectLab* cell) {
    // The cell is passed in and not added here, so this one layout serves both the list's row and
    // the panel with the current manager.
    Transform* t = root.transform();
    GameObject* back = Place(Ui("Back", t), LABORATORY_POPUP_CENTRE, {0.0f, 0.0f}, MANAGER_ROW);
    (void)Picture(back, "UI/Popup_Panel");
    // Points at the background, which has the size of a row, and not at the root, which in a
    // pooled row has no rectangle.
    cell->rt = Rect(back);
    cell->slotManager = LabManagerCard(t, "SlotManager", {-330.0f, 0.0f});
    cell->txtEffect = Field(t, "Effect", {-20.0f, 30.0f}, {360.0f, 50.0f}, 36.0f);
    GameObject* fit = Place(Ui("Conformity", t), LABORATORY_POPUP_CENTRE, {-20.0f, -40.0f}, {300.0f, 44.0f});
    Caption(fit->transform(), "ConformityMark", "Lo_UI_Conformity", {0.0f, 0.0f}, {300.0f, 44.0f});
    cell->toggler = Shows(t, "ConformityToggler", fit);
    // Place and Remove hold buttons of the same size at the same position, so the button changes
    // its meaning without moving. The toggler below shows one of the two.
    GameObject* place = Stretch(Ui("Place", t));
    (void)ButtonOn<UI::UISlotManagerSelectLab, &UI::UISlotManagerSelectLab::OnBtnClickPlacement>(
        cell, place->transform(), "BtnPlacement", "Lo_UI_Placement", LABORATORY_POPUP_CENTRE, {340.0f, 0.0f},
        {220.0f, 110.0f});
    GameObject* remove = Stretch(Ui("Remove", t));
    (void)ButtonOn<UI::UISlotManagerSelectLab, &UI::UISlotManagerSelectLab::OnBtnClickRemoveManager>(
        cell, remove->transform(), "BtnRemove", "Lo_UI_Remove", LABORATORY_POPUP_CENTRE, {340.0f, 0.0f},
        {220.0f, 110.0f});
    auto* here = Stretch(Ui("PlacedHere", t))->AddComponent<UI::ActiveToggler>();
    here->AddGroup(remove);
    here->AddGroup(place);
    here->exclusive(remove);
    // Off stands for a manager who is not placed here, so a new row offers placement first.
    here->_toggle = false;
    here->Apply();
    cell->placedHere = here;
}

// The list's row: the component is added to the root and the shared layout is built around it.
void BuildManagerSelectLabSlot(GameObject& root) {
    ManagerSelectLabRow(root, root.AddComponent<UI::UISlotManagerSelectLab>());
}

// The choice of a manager for one laboratory: the current manager on top, then the two conformity
// filters, then the scrolling list, with automatic placement and close at the bottom.
void BuildManagerSelectLab(GameObject& root) {
    PopupBack(root, {1000.0f, 1900.0f});
    auto* view = root.AddComponent<UIPopManagerSelectLabView>();
    Transform* t = root.transform();
    Caption(t, "Title", "Lo_Laboratory_SelectManager", {0.0f, 880.0f}, {800.0f, 70.0f}, 50.0f);
    view->txtLabName = Field(t, "LabName", {0.0f, 800.0f}, {800.0f, 50.0f}, 38.0f);

    GameObject* current = Place(Ui("CurrentManager", t), LABORATORY_POPUP_CENTRE, {0.0f, 570.0f}, MANAGER_ROW);
    // Hangs on the panel of the current manager, above its upper edge at 150, so it vanishes with
    // the panel when there is no manager to show.
    Caption(current->transform(), "CurrentCaption", "Lo_Laboratory_CurrentManager", {0.0f, 175.0f}, {600.0f, 44.0f});
    ManagerSelectLabRow(*current, current->AddComponent<UI::UISlotManagerSelectLab>());
    // The component was created inside the call above and not kept, so it is fetched again from
    // the same object.
    view->curMan = current->GetComponent<UI::UISlotManagerSelectLab>();
    // The toggler is placed under the popup's root and not under the panel it switches, so it
    // stays alive while the panel is hidden.
    view->curMantoggler = Shows(t, "CurManToggler", current);

    view->imgConfirmityIcon = LaboratoryPopupIcon(t, "ConformityIcon", {-450.0f, 330.0f}, {64.0f, 64.0f});
    (void)ButtonOn<UIPopManagerSelectLabView, &UIPopManagerSelectLabView::OnBtnConformity>(
        view, t, "BtnConformity", "Lo_UI_Conformity", LABORATORY_POPUP_CENTRE, {-200.0f, 330.0f}, {360.0f, 90.0f});
    (void)ButtonOn<UIPopManagerSelectLabView, &UIPopManagerSelectLabView::OnNonBtnConformity>(
        view, t, "BtnNonConformity", "Lo_UI_NonConformity", LABORATORY_POPUP_CENTRE, {200.0f, 330.0f}, {360.0f, 90.0f});
    GameObject* typeIcons = Place(Ui("TypeGroupIcons", t), LABORATORY_POPUP_CENTRE, {420.0f, 330.0f}, {140.0f, 60.0f});
    auto* icons = typeIcons->AddComponent<UI::ActiveToggler>();
    // The order here is the order of the toggler's groups: 0 dismantle, 1 manufacture, 2 sale. A
    // name serves both as the object's name and, behind "Sprites/", as the path of its picture.
    const char* const sprites[] = {"research_type_dismantle", "research_type_manufacture", "research_type_sale"};
    for (int i = 0; i < 3; ++i) {
        GameObject* icon = Place(Ui(sprites[i], typeIcons->transform()), LABORATORY_POPUP_CENTRE,
                                 {-30.0f + 30.0f * static_cast<float>(i), 0.0f}, {44.0f, 44.0f});
        (void)Picture(icon, (std::string("Sprites/") + sprites[i]).c_str());
        icons->AddGroup(icon);
    }
    view->toggleTypeGroupIcons = icons;
    // The bar under the list shown: under the conforming button while on, under the other while off.
    view->btnToggler = ConformityBars(t, {-200.0f, 278.0f}, {200.0f, 278.0f}, {360.0f, 12.0f});

    GameObject* listHolder = Stretch(Ui("List", t));
    auto* controller = listHolder->AddComponent<UI::ManagerSelectLabScrollController>();
    controller->scroller = VerticalList(listHolder->transform(), "Scroller", {0.0f, -330.0f}, {980.0f, 1180.0f});
    // Must equal the height that ManagerSelectLabRow gives a row, because the controller works
    // with this number and not with the row itself. Both take it from MANAGER_ROW, so a change
    // there reaches both.
    controller->slotHeight = MANAGER_ROW.y;
    view->scrollController = controller;
    // The same object that carries the scroll controller, so the view's holder and the controller
    // refer to one list.
    view->slotsHolder = listHolder->transform();

    (void)ButtonOn<UIPopManagerSelectLabView, &UIPopManagerSelectLabView::OnAutoEquipManager>(
        view, t, "BtnAuto", "Lo_UI_AutoPlacement", LABORATORY_POPUP_CENTRE, {-220.0f, -870.0f}, {400.0f, 100.0f});
    (void)ButtonOn<UIPopManagerSelectLabView, &UIPopManagerSelectLabView::OnCloseSelf>(
        view, t, "BtnClose", "Lo_UI_Close", LABORATORY_POPUP_CENTRE, {220.0f, -870.0f}, {400.0f, 100.0f});
}

// Asks whether a manager may be moved, showing the same card as in the list. Yes is at the right
// and close at the left, as in the research question.
void BuildConfirmPlaceManagerLab(GameObject& root) {
    PopupBack(root, {900.0f, 820.0f});
    auto* view = root.AddComponent<UIPopConfirmPlaceManagerLabView>();
    Transform* t = root.transform();
    PopupText(root, "Ask", "Lo_Laboratory_AskMoveManager", {0.0f, 300.0f});
    view->slotManager = LabManagerCard(t, "SlotManager", {0.0f, 40.0f});
    (void)ButtonOn<UIPopConfirmPlaceManagerLabView, &UIPopConfirmPlaceManagerLabView::OnBtnClickYes>(
        view, t, "BtnYes", "Lo_UI_Confirm", LABORATORY_POPUP_CENTRE, {220.0f, -300.0f}, {400.0f, 110.0f});
    CloseButton(view, {-220.0f, -300.0f});
}

// --- the experiment ---

void BuildExperimentLab(GameObject& root) {
    PopupBack(root, {900.0f, 1200.0f});
    auto* view = root.AddComponent<UIPopExperimentLabView>();
    Transform* t = root.transform();
    Caption(t, "Title", "Lo_Experiment", {0.0f, 520.0f}, {800.0f, 70.0f}, 50.0f);
    GameObject* barObject = Place(Ui("PointBar", t), LABORATORY_POPUP_CENTRE, {0.0f, 360.0f}, {760.0f, 60.0f});
    view->pointAmountBar = LaboratoryPopupBar(barObject);
    // Lies over the bar with the bar's own size, so the number of points is centred on the fill.
    view->txtCurPoint = Field(barObject->transform(), "CurPoint", {0.0f, 0.0f}, {760.0f, 60.0f}, 38.0f);
    // Centred exactly on the bar's upper right corner, half of 760 and half of 60.
    view->notiFull = Dot(barObject->transform(), {380.0f, 30.0f}, 34.0f);

    // Holds just the caption in front of the time. The time itself is a child of the popup, so it
    // stays visible when the toggler hides the caption.
    GameObject* waiting = Place(Ui("StateText", t), LABORATORY_POPUP_CENTRE, {0.0f, 260.0f}, {760.0f, 50.0f});
    Caption(waiting->transform(), "NextCaption", "Lo_Experiment_Next", {-120.0f, 0.0f}, {400.0f, 50.0f}, 32.0f);
    view->toggleStateText = Shows(t, "StateToggler", waiting);
    view->txtLeftTime = Field(t, "LeftTime", {200.0f, 260.0f}, {240.0f, 50.0f}, 36.0f);

    const char* const captions[] = {"Lo_Experiment_Produce", "Lo_Experiment_Interval", "Lo_Experiment_Capacity"};
    // Pointers to the view's own fields, paired with the captions by position, so the loop can
    // fill them in directly. An entry added to one list needs its partner in the other.
    platform::WeakRef<UI::UIText>* values[] = {&view->txtProduceAmount, &view->txtProduceDelay, &view->txtCapacity};
    for (int i = 0; i < 3; ++i) {
        // The lines stand at y = 130, 40 and -50. The key is also the caption's object name, and
        // the value's object adds "Value" to it.
        const float y = 130.0f - 90.0f * static_cast<float>(i);
        Caption(t, captions[i], captions[i], {-180.0f, y}, {400.0f, 50.0f}, 34.0f);
        *values[i] = Field(t, (std::string(captions[i]) + "Value").c_str(), {200.0f, y}, {300.0f, 50.0f}, 36.0f);
    }

    platform::Button* take = ButtonOn<UIPopExperimentLabView, &UIPopExperimentLabView::OnBtnReceivePoint>(
        view, t, "BtnTake", "Lo_UI_Receive", LABORATORY_POPUP_CENTRE, {0.0f, -190.0f}, {500.0f, 120.0f});
    auto* gray = take->gameObject()->AddComponent<UI::GrayToggler>();
    gray->Reset();
    if (auto* picture = take->gameObject()->GetComponent<platform::Image>()) gray->images.emplace_back(picture);
    // Here the button is listed along with its picture, unlike on the purchase button, so this
    // toggler has both to act on.
    gray->buttons.emplace_back(take);
    gray->_toggle = true;  // the first refresh greys it when there is nothing to take
    view->toggleTakeButton = gray;
    (void)Focus(take->gameObject(), FocusObjectType::UIExperimentReceive);

    // The holder has the size of the button inside it, and the toggler switches the holder, so the
    // offer appears and disappears as a whole.
    GameObject* package = Place(Ui("Package", t), LABORATORY_POPUP_CENTRE, {0.0f, -330.0f}, {500.0f, 110.0f});
    (void)ButtonOn<UIPopExperimentLabView, &UIPopExperimentLabView::OnBtnPurchaseResearchPointPackage>(
        view, package->transform(), "BtnPackage", "Lo_Experiment_Package", LABORATORY_POPUP_CENTRE, {0.0f, 0.0f},
        {500.0f, 110.0f});
    view->togglePackageButton = Shows(t, "PackageToggler", package);
    CloseButton(view, {0.0f, -490.0f});
}

}  // namespace

// Connects the builders with what asks for them. A popup is found by the type of its parameter and
// a row by its name, so renaming a row here breaks whoever requests it by the old name.
void LaboratoryPopupTemplates::Register() {
    Popup<UIPopLaboratoryParam>(&BuildLaboratory);
    Row("UISlotLaboratory", &BuildLaboratorySlot);
    Popup<UIPopResearchListParam>(&BuildResearchList);
    Popup<UIPopConfirmResearchParam>(&BuildConfirmResearch);
    // The names differ here: the parameter for a completed research opens the notice built by
    // BuildResearchAlarm.
    Popup<UIPopResearchCompleteParam>(&BuildResearchAlarm);
    Row("UISlotResearch", &BuildResearchSlot);
    Popup<UIPopManagerSelectLabParam>(&BuildManagerSelectLab);
    Popup<UIPopConfirmPlaceManagerLabParam>(&BuildConfirmPlaceManagerLab);
    Row("UISlotManagerSelectLab", &BuildManagerSelectLabSlot);
    Popup<UIPopExperimentLabParam>(&BuildExperimentLab);
}
