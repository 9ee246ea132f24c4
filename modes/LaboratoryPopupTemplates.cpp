#include "modes/LaboratoryPopupTemplates.h"

#include "kinds/FocusObjectType.h"
#include "modes/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "rules/FocusObject.h"
#include "ui/factory/UILaboratoryEmpty.h"
#include "ui/factory/UILaboratoryOpen.h"
#include "ui/factory/UILaboratoryResearching.h"
#include "ui/factory/UIPopLaboratoryParam.h"
#include "ui/factory/UIPopLaboratoryView.h"
#include "ui/factory/UISlotLaboratory.h"
#include "ui/text/TMPText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/widget/UINoti.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

constexpr Vector2 CENTRE = {0.5f, 0.5f};
// A laboratory slot: a pooled row has no rectangle of its own to stretch over.
constexpr Vector2 SLOT = {900.0f, 300.0f};
// The buyable laboratories' anchors, top down, and one more for the package laboratory.
constexpr int BUYABLE_ANCHORS = 5;
constexpr float ANCHOR_STEP = 310.0f;

UI::UIText* Line(Transform* parent, const char* name, Vector2 offset, Vector2 size, float fontSize = 34.0f) {
    platform::Label* label = Text(name, parent);
    Place(label->gameObject(), CENTRE, offset, size);
    label->fontSize(fontSize);
    return label->gameObject()->AddComponent<UI::TMPText>();
}

// A toggler on its own holder showing `shown` while on; it starts off.
UI::ActiveToggler* Shows(Transform* parent, const char* name, GameObject* shown) {
    auto* toggler = Stretch(Ui(name, parent))->AddComponent<UI::ActiveToggler>();
    toggler->AddGroup(shown);
    toggler->_toggle = false;
    shown->SetActive(false);
    return toggler;
}

UI::UINoti* Dot(Transform* parent, Vector2 offset) {
    GameObject* object = Place(Ui("Noti", parent), CENTRE, offset, {34.0f, 34.0f});
    GameObject* dot = Stretch(Ui("Dot", object->transform()));
    (void)Picture(dot, "UI/Noti_Dot");
    auto* noti = object->AddComponent<UI::UINoti>();
    noti->toggler = Shows(object->transform(), "Toggler", dot);
    return noti;
}

template <class T, auto Click>
platform::Button* Tap(T* target, Transform* parent, const char* name, const char* caption, Vector2 offset,
                      Vector2 size) {
    return ButtonOn<T, Click>(target, parent, name, caption, CENTRE, offset, size);
}

FocusObject* Focus(GameObject* object, FocusObjectType type) {
    FocusObject::Settings focus;
    focus.type = type;
    focus.useRectSizeFromUI = true;
    return object->AddComponent<FocusObject>(focus);
}

UILaboratoryOpen* OpenView(GameObject* panel) {
    auto* view = panel->AddComponent<UILaboratoryOpen>();
    Transform* t = panel->transform();
    platform::Button* research = Tap<UILaboratoryOpen, &UILaboratoryOpen::OnBtnClickResearch>(
        view, t, "BtnResearch", "Lo_Lab", {0.0f, 0.0f}, {420.0f, 110.0f});
    view->noti = Dot(research->gameObject()->transform(), {190.0f, 40.0f});
    return view;
}

UILaboratoryEmpty* EmptyView(GameObject* panel, FocusObject*& focus) {
    auto* view = panel->AddComponent<UILaboratoryEmpty>();
    Transform* t = panel->transform();
    view->txtLabName = Line(t, "LabName", {0.0f, 100.0f}, {800.0f, 50.0f}, 40.0f);

    GameObject* priced = Stretch(Ui("Priced", t));
    view->packageToggler = Shows(t, "PackageToggler", priced);
    Transform* p = priced->transform();
    view->txtCost = Line(p, "Cost", {0.0f, -90.0f}, {300.0f, 44.0f});
    GameObject* locked = Stretch(Ui("Locked", p));
    view->btnToggler = Shows(p, "BtnToggler", locked);
    GameObject* worldLevel = Stretch(Ui("WorldLevel", locked->transform()));
    view->txtUnlockLv = Line(worldLevel->transform(), "UnlockLv", {-250.0f, 30.0f}, {260.0f, 44.0f});
    view->txtLabelLv = Line(worldLevel->transform(), "LabelLv", {250.0f, 30.0f}, {120.0f, 44.0f});
    GameObject* outWorld = Place(Ui("OutWorld", locked->transform()), CENTRE, {0.0f, 30.0f}, {600.0f, 44.0f});
    (void)LocalText("OutWorldText", outWorld->transform(), "Lo_UI_Unlock");
    view->outWorldToggler = Shows(locked->transform(), "OutWorldToggler", outWorld);

    platform::Button* buy = Tap<UILaboratoryEmpty, &UILaboratoryEmpty::OnBtnClickPurchase>(
        view, t, "BtnPurchase", "Lo_UI_Purchase", {0.0f, -20.0f}, {420.0f, 110.0f});
    auto* gray = buy->gameObject()->AddComponent<UI::GrayToggler>();
    if (auto* picture = buy->gameObject()->GetComponent<platform::Image>()) gray->images.emplace_back(picture);
    view->grayToggler = gray;
    focus = Focus(buy->gameObject(), FocusObjectType::UIButtonPurchaseLabo);
    return view;
}

UILaboratoryResearching* ResearchingView(GameObject* panel, FocusObject*& focus) {
    auto* view = panel->AddComponent<UILaboratoryResearching>();
    Transform* t = panel->transform();
    view->imgIcon = Place(Ui("Icon", t), CENTRE, {-360.0f, 40.0f}, {120.0f, 120.0f})->AddComponent<platform::Image>();
    view->txtName = Line(t, "Name", {-40.0f, 110.0f}, {500.0f, 44.0f}, 38.0f);
    view->txtCurLv = Line(t, "CurLv", {-200.0f, 60.0f}, {160.0f, 40.0f});
    view->txtNextLv = Line(t, "NextLv", {0.0f, 60.0f}, {160.0f, 40.0f});
    view->txtCurState = Line(t, "CurState", {-200.0f, 15.0f}, {160.0f, 40.0f});
    view->txtNextState = Line(t, "NextState", {0.0f, 15.0f}, {160.0f, 40.0f});

    GameObject* barObject = Place(Ui("Progress", t), CENTRE, {-100.0f, -40.0f}, {480.0f, 36.0f});
    (void)Picture(barObject, "UI/Button");
    view->slider = barObject->AddComponent<platform::Slider>();
    view->txtLeftTime = Line(barObject->transform(), "LeftTime", {0.0f, 0.0f}, {480.0f, 36.0f}, 28.0f);

    GameObject* running = Stretch(Ui("Running", t));
    view->toggler = Shows(t, "RunningToggler", running);
    platform::Button* now = Tap<UILaboratoryResearching, &UILaboratoryResearching::OnClickBtnImmediatelyComplete>(
        view, running->transform(), "BtnImmediately", "", {-100.0f, -110.0f}, {300.0f, 80.0f});
    view->txtImmedCost = Line(now->gameObject()->transform(), "ImmedCost", {0.0f, 0.0f}, {280.0f, 70.0f});
    (void)Tap<UILaboratoryResearching, &UILaboratoryResearching::OnBtnReserch>(
        view, running->transform(), "BtnChange", "Lo_Lab", {200.0f, -110.0f}, {260.0f, 80.0f});
    platform::Button* collect = Tap<UILaboratoryResearching, &UILaboratoryResearching::OnClickBtnCompleteResearch>(
        view, t, "BtnComplete", "Lo_UI_Receive", {-100.0f, -110.0f}, {300.0f, 80.0f});
    view->noti = Dot(collect->gameObject()->transform(), {130.0f, 30.0f});

    platform::Button* manager = Tap<UILaboratoryResearching, &UILaboratoryResearching::OnClickBtnSelectManager>(
        view, t, "BtnManager", "", {340.0f, 20.0f}, {180.0f, 180.0f});
    Transform* m = manager->gameObject()->transform();
    GameObject* frame = Stretch(Ui("EmptyFrame", m));
    (void)Picture(frame, "UI/Button");
    view->imgManagerSlot = frame;
    GameObject* figure = Stretch(Ui("Manager", m));
    view->imgManager = figure->AddComponent<platform::Image>();
    GameObject* placed = Place(Ui("Placed", m), CENTRE, {0.0f, -110.0f}, {180.0f, 36.0f});
    (void)LocalText("PlacedText", placed->transform(), "Lo_UI_Placement");
    view->manToggler = Shows(m, "ManToggler", placed);
    focus = Focus(manager->gameObject(), FocusObjectType::UIButtonResearchEquipSlot);
    return view;
}

void BuildLaboratorySlot(GameObject& root) {
    auto* slot = root.AddComponent<UISlotLaboratory>();
    GameObject* body = Place(Ui("Body", root.transform()), CENTRE, {0.0f, 0.0f}, SLOT);
    slot->imgBg = body->AddComponent<platform::Image>();
    Transform* t = body->transform();
    GameObject* open = Stretch(Ui("Open", t));
    GameObject* empty = Stretch(Ui("Empty", t));
    GameObject* researching = Stretch(Ui("Researching", t));
    FocusObject* buyFocus = nullptr;
    FocusObject* equipFocus = nullptr;
    slot->labState = {OpenView(open), EmptyView(empty, buyFocus), ResearchingView(researching, equipFocus)};
    slot->togglers = {open, empty, researching};
    slot->focusObjectPurchaseButton = buyFocus;
    slot->focusObjectEquipSlot = equipFocus;
}

void BuildLaboratory(GameObject& root) {
    PopupBack(root, {1000.0f, 1900.0f});
    auto* view = root.AddComponent<UIPopLaboratoryView>();
    Transform* t = root.transform();
    (void)LocalText("Title", t, "Lo_Town_Laboratory");
    for (int i = 0; i <= BUYABLE_ANCHORS; ++i) {
        const float y = 700.0f - ANCHOR_STEP * static_cast<float>(i);
        GameObject* anchor = Place(Ui("Anchor" + std::to_string(i), t), CENTRE, {0.0f, y}, {0.0f, 0.0f});
        view->slotHolders.emplace_back(anchor->transform());
    }
    platform::Button* experiment = ButtonOn<UIPopLaboratoryView, &UIPopLaboratoryView::OnBtnOpenExperimentLab>(
        view, t, "BtnExperiment", "Lo_Experiment", CENTRE, {-250.0f, -880.0f}, {400.0f, 110.0f});
    view->notiExperimentPointRcvable = Dot(experiment->gameObject()->transform(), {180.0f, 40.0f});
    (void)Focus(experiment->gameObject(), FocusObjectType::UIExperimentEnter);
    platform::Button* autoButton = ButtonOn<UIPopLaboratoryView, &UIPopLaboratoryView::OnClickBtnAuto>(
        view, t, "BtnAuto", "Lo_UI_AutoPlacement", CENTRE, {250.0f, -880.0f}, {400.0f, 110.0f});
    GameObject* on = Place(Ui("AutoOn", autoButton->gameObject()->transform()), CENTRE, {170.0f, 0.0f}, {40.0f, 40.0f});
    (void)Picture(on, "UI/Noti_Dot");
    view->autoToggler = Shows(autoButton->gameObject()->transform(), "AutoToggler", on);
    view->txtTime = Line(t, "ReductionTime", {0.0f, -800.0f}, {800.0f, 44.0f});
    view->anim = root.AddComponent<platform::Animator>();
    CloseButton(view, {0.0f, -1000.0f});
}

}  // namespace

void LaboratoryPopupTemplates::Register() {
    Popup<UIPopLaboratoryParam>(&BuildLaboratory);
    Row("UISlotLaboratory", &BuildLaboratorySlot);
}
