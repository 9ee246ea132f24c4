/*
 * Builds the seat row and the popup in which managers are chosen for the gold rush. A seat carries
 * three complete views in the same rectangle, one for each of the states Purchase, Empty and Set,
 * and its slot component keeps them in a container indexed by state. The popup creates the seat
 * holder, the two tabs and the candidate list, then passes the controllers to the view; the seats
 * themselves are registered separately as a row. Taps reach the views through weak references, so
 * a late tap on a destroyed view does nothing.
 */
#include "modes/RushManagerTemplates.h"

#include <string>

#include "modes/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/factory/ManagerSelectRushScrollController.h"
#include "ui/rush/UIMainRushManagerSlotController.h"
#include "ui/rush/UIPopGoldRushManagerSelectParam.h"
#include "ui/rush/UIPopGoldRushManagerSelectView.h"
#include "ui/rush/UISlotManagerPurchaseRush.h"
#include "ui/rush/UISlotManagerRushEmpty.h"
#include "ui/rush/UISlotManagerRushSet.h"
#include "ui/rush/UISlotManagerRushSlot.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/SpriteToggler.h"
#include "ui/widget/UIButtonPayment.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

constexpr Vector2 RUSH_CENTRE = {0.5f, 0.5f};
// A seat of the row: eight of them fit across the popup.
constexpr Vector2 SEAT = {116.0f, 180.0f};
// A candidate row of the list.
constexpr float ROW_HEIGHT = 320.0f;

// With a sprite name the picture is fixed at build time. Without one the image stays blank and the
// caller stores the pointer, as for the portrait, the frames and the currency icon.
platform::Image* RushIcon(Transform* parent, const char* name, Vector2 offset, Vector2 size,
                          const char* sprite = nullptr) {
    GameObject* object = Place(Ui(name, parent), RUSH_CENTRE, offset, size);
    return sprite != nullptr ? Picture(object, sprite) : object->AddComponent<platform::Image>();
}

// A button over the whole of the object, with the object's own picture as its look.
template <class T, auto Click>
void RushTap(T* target, GameObject* object, platform::Image* look) {
    // The look may also be a child's image, as with the manager's body in SetView. The target is
    // held weakly and checked on each tap, since the button does not keep it alive.
    auto* button = object->AddComponent<platform::Button>();
    button->targetGraphic(look);
    (void)button->onClick().AddListener([self = platform::WeakRef<T>(target)] {
        if (T* t = self.get()) (t->*Click)();
    });
}

// --- the seat ---

UI::UISlotManagerPurchaseRush* PurchaseView(Transform* t) {
    // The whole seat is one button that runs OnBtnPakage. Two looks lie on it, one for packages
    // and one for gems, and the gem look contains a smaller price button with its own action. That
    // button is created later and therefore lies over the seat's button.
    GameObject* purchase = Place(Ui("Purchase", t), RUSH_CENTRE, {0.0f, 0.0f}, SEAT);
    auto* view = purchase->AddComponent<UI::UISlotManagerPurchaseRush>();
    RushTap<UI::UISlotManagerPurchaseRush, &UI::UISlotManagerPurchaseRush::OnBtnPakage>(
        view, purchase, Picture(purchase, "UI/RushSeat"));
    Transform* p = purchase->transform();

    // The package seats: the package's colour, picture and name.
    GameObject* package = Stretch(Ui("PackageLook", p));
    (void)Picture(Stretch(Ui("PackageBack", package->transform())), "UI/RushSeat_Package");
    (void)RushIcon(package->transform(), "PackageIcon", {0.0f, 20.0f}, {84.0f, 84.0f}, "Sprites/icon_unlock_package");
    (void)Caption(package->transform(), "PackageName", "Lo_UI_RushSeatPackage", {0.0f, -58.0f}, {112.0f, 40.0f},
                  24.0f);
    // The seat for gems: its price.
    GameObject* gem = Stretch(Ui("GemLook", p));
    (void)RushIcon(gem->transform(), "SeatIcon", {0.0f, 30.0f}, {76.0f, 76.0f}, "Sprites/icon_unlock_managerslot");
    GameObject* price = Place(Ui("BtnPurchase", gem->transform()), RUSH_CENTRE, {0.0f, -52.0f}, {110.0f, 52.0f});
    auto* payment = price->AddComponent<UI::UIButtonPayment>();
    // The payment component is both the target of the tap and the holder of the icon and cost
    // fields filled below, so the price button works without going through the purchase view.
    RushTap<UI::UIButtonPayment, &UI::UIButtonPayment::OnClick>(payment, price, Picture(price, "UI/Button"));
    payment->icon = RushIcon(price->transform(), "CurrencyIcon", {-36.0f, 0.0f}, {32.0f, 32.0f});
    payment->txtCost = Field(price->transform(), "Cost", {14.0f, 0.0f}, {74.0f, 44.0f}, 26.0f);
    view->uiButtonPayment = payment;

    // The toggler sits beside the two looks rather than in one of them, so it stays active
    // whichever look is hidden. The package look is the one marked exclusive, and Apply follows
    // once both groups are in.
    auto* looks = Stretch(Ui("LookToggler", p))->AddComponent<UI::ActiveToggler>();
    looks->AddGroup(package);
    looks->AddGroup(gem);
    looks->exclusive(package);
    looks->Apply();
    view->togger = looks;
    return view;
}

// Uses one image with two sprites instead of two objects: on gives the package back, off the
// ordinary one. The image already starts with the off sprite, and the seat icon above it is the
// same in both cases.
UI::UISlotManagerRushEmpty* EmptyView(Transform* t) {
    GameObject* empty = Place(Ui("Empty", t), RUSH_CENTRE, {0.0f, 0.0f}, SEAT);
    auto* view = empty->AddComponent<UI::UISlotManagerRushEmpty>();
    platform::Image* back = Picture(empty, "UI/RushSeat");
    auto* look = empty->AddComponent<UI::SpriteToggler>();
    look->image = back;
    look->spriteOn = platform::SpriteManifest::LoadSprite("UI/RushSeat_Package");
    look->spriteOff = platform::SpriteManifest::LoadSprite("UI/RushSeat");
    view->toggler = look;
    (void)RushIcon(empty->transform(), "SeatIcon", {0.0f, 10.0f}, {76.0f, 76.0f}, "Sprites/icon_unlock_managerslot");
    return view;
}

UI::UISlotManagerRushSet* SetView(Transform* t) {
    GameObject* set = Place(Ui("Set", t), RUSH_CENTRE, {0.0f, 0.0f}, SEAT);
    auto* view = set->AddComponent<UI::UISlotManagerRushSet>();
    (void)Picture(set, "UI/RushSeat");
    // Raised by 24 to make room for the remove button below. The body covers y from -32 to 80 and
    // the button from -87 to -37, so they keep 5 apart and both stay inside the seat's 180 height.
    GameObject* body = Place(Ui("Body", set->transform()), RUSH_CENTRE, {0.0f, 24.0f}, {112.0f, 112.0f});
    Transform* b = body->transform();
    view->frame = RushIcon(b, "Frame", {0.0f, 0.0f}, {112.0f, 112.0f});
    // The body has no picture of its own, so its frame serves as the button's graphic. The frame
    // must therefore be created before this call.
    RushTap<UI::UISlotManagerRushSet, &UI::UISlotManagerRushSet::OnBtnSlot>(view, body, view->frame.get());
    // The picture sizes shrink from 112 through 100 to 94, so a rim of each lower layer stays
    // visible. The type icon and the level come after the portrait because they overlap its upper
    // corners.
    view->innerFrame = RushIcon(b, "InnerFrame", {0.0f, 0.0f}, {100.0f, 100.0f});
    view->imgManager = RushIcon(b, "Portrait", {0.0f, 0.0f}, {94.0f, 94.0f});
    view->imgType = RushIcon(b, "Type", {-40.0f, 40.0f}, {32.0f, 32.0f});
    view->txtLv = Field(b, "Lv", {34.0f, 40.0f}, {48.0f, 32.0f}, 24.0f);
    // The caption is made inside ButtonOn and has to be looked up by its child name "Text" to be
    // resized. If the child or its label is not found, the button still works and keeps the usual
    // font size.
    platform::Button* remove = ButtonOn<UI::UISlotManagerRushSet, &UI::UISlotManagerRushSet::OnBtnUnPlacement>(
        view, set->transform(), "BtnUnPlacement", "Lo_UI_UnPlacement", RUSH_CENTRE, {0.0f, -62.0f}, {108.0f, 50.0f});
    // A seat is narrow: its caption is smaller than a popup button's.
    if (Transform* caption = remove->transform()->Find("Text"))
        if (auto* label = caption->gameObject()->GetComponent<platform::Label>()) label->fontSize(26.0f);
    return view;
}

// Creates all three views at once and leaves them active; the builder picks no state. The enum
// value is the key, so a new state needs a view stored under it here.
void BuildRushSeat(GameObject& root) {
    auto* slot = root.AddComponent<UI::UISlotManagerRushSlot>();
    Transform* t = root.transform();
    using State = UI::UISlotManagerRushSlot::State;
    slot->slots[State::Purchase] = PurchaseView(t);
    slot->slots[State::Empty] = EmptyView(t);
    slot->slots[State::Set] = SetView(t);
}

// --- the popup ---

void BuildRushManagerSelect(GameObject& root) {
    PopupBack(root, {1040.0f, 1800.0f});
    auto* view = root.AddComponent<UIPopGoldRushManagerSelectView>();
    Transform* t = root.transform();
    (void)Caption(t, "Title", "Lo_GoldRush_SelectManager", {0.0f, 830.0f}, {800.0f, 70.0f}, 50.0f);
    view->txtRushDmg = Field(t, "RushDmg", {0.0f, 760.0f}, {800.0f, 50.0f}, 38.0f);

    // The holder's height is taken from SEAT, so a change to the seat's height carries over to the
    // row.
    GameObject* seats = Place(Ui("Slots", t), RUSH_CENTRE, {0.0f, 590.0f}, {1000.0f, SEAT.y});
    auto* slotCon = seats->AddComponent<UI::UIMainRushManagerSlotController>();
    slotCon->managerSlotHolder = seats->transform();
    // The step from one seat to the next is the seat's width plus a gap of 8, which makes 124.
    // Eight seats take 7 * 124 + 116 = 984, which fits the holder's width of 1000; a ninth would
    // not.
    slotCon->slotSpacing = SEAT.x + 8.0f;
    view->slotCon = slotCon;

    (void)ButtonOn<UIPopGoldRushManagerSelectView, &UIPopGoldRushManagerSelectView::OnBtnConformity>(
        view, t, "BtnConformity", "Lo_UI_Conformity", RUSH_CENTRE, {-220.0f, 420.0f}, {400.0f, 90.0f});
    (void)ButtonOn<UIPopGoldRushManagerSelectView, &UIPopGoldRushManagerSelectView::OnNonBtnConformity>(
        view, t, "BtnNonConformity", "Lo_UI_NonConformity", RUSH_CENTRE, {220.0f, 420.0f}, {400.0f, 90.0f});
    // The bar under the tab shown: under the suiting managers' while on, under the others' while off.
    view->toggler = ConformityBars(t, {-220.0f, 366.0f}, {220.0f, 366.0f}, {400.0f, 12.0f});

    GameObject* listHolder = Stretch(Ui("List", t));
    auto* controller = listHolder->AddComponent<UI::ManagerSelectRushScrollController>();
    // The list spans y from 350 down to -810, 10 below the bars under the tabs and 10 above the
    // auto-assign button. Moving any of these means adjusting the list's centre and height
    // together.
    controller->scroller = VerticalList(listHolder->transform(), "Scroller", {0.0f, -230.0f}, {980.0f, 1160.0f});
    // The controller needs the row height to lay out the list. At 320 a view of 1160 shows a
    // little more than three and a half candidates.
    controller->slotHeight = ROW_HEIGHT;
    view->scrollController = controller;

    (void)ButtonOn<UIPopGoldRushManagerSelectView, &UIPopGoldRushManagerSelectView::OnClickAutoAssignManager>(
        view, t, "BtnAutoAssign", "Lo_UI_AutoPlacement", RUSH_CENTRE, {-220.0f, -870.0f}, {400.0f, 100.0f});
    CloseButton(view, {220.0f, -870.0f});
}

}  // namespace

// The popup is tied to its parameter type and the seat to a name. Whoever asks the row pool for a
// seat has to use exactly this name.
void RushManagerTemplates::Register() {
    Popup<UIPopGoldRushManagerSelectParam>(&BuildRushManagerSelect);
    Row("UISlotManagerRushSlot", &BuildRushSeat);
}
