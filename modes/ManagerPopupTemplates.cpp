/*
 * Builds the popups and pooled rows for choosing, placing and buying managers, along with the pet
 * cards and the factory panel. Register hands over one builder per popup parameter type or row
 * name; a builder receives a root object, adds the view component to it, creates the children and
 * writes them into the view's fields, which is how the view reaches its parts. Small helpers make
 * the recurring pieces (icon, tap area, toggler, card, stat line), and the popup and row builders
 * combine them. Nothing here holds state between calls or fills in game data: texts, sprites and
 * toggler states other than the fixed captions and pictures are left to the views.
 */
#include "modes/ManagerPopupTemplates.h"

#include <string>

#include "flow/PoolTemplates.h"
#include "modes/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "rules/FocusObject.h"
#include "ui/factory/ManagerSelectScrollController.h"
#include "ui/factory/ManagerSlotCellView.h"
#include "ui/factory/PetSlotCellView.h"
#include "ui/factory/UIFactoryPagination.h"
#include "ui/factory/UIMainFactoryManagerSlotController.h"
#include "ui/factory/UIManagerSkillContainer.h"
#include "ui/factory/UIManagerSkillToolTip.h"
#include "ui/factory/UIPopConfirmBuyParam.h"
#include "ui/factory/UIPopConfirmBuyView.h"
#include "ui/factory/UIPopConfirmPlaceManagerParam.h"
#include "ui/factory/UIPopConfirmPlaceManagerView.h"
#include "ui/factory/UIPopFactoryManagerSelectParam.h"
#include "ui/factory/UIPopFactoryManagerSelectView.h"
#include "ui/factory/UIPopFactory.h"
#include "ui/factory/UIPopManagerSelect.h"
#include "ui/button/ButtonRepeater.h"
#include "ui/factory/UIBuyFactoryButton.h"
#include "ui/factory/UIFactoryStat.h"
#include "ui/factory/UISlotManager.h"
#include "ui/factory/UISlotManagerCard.h"
#include "ui/factory/UISlotManagerCountBar.h"
#include "ui/factory/UISlotManagerEmpty.h"
#include "ui/factory/UISlotManagerFactory.h"
#include "ui/factory/UISlotManagerImpossible.h"
#include "ui/factory/UISlotManagerPurchase.h"
#include "ui/factory/UISlotManagerSelect.h"
#include "ui/factory/UISlotManagerSet.h"
#include "ui/factory/UISlotManagerSkill.h"
#include "ui/factory/UISlotManagerUnlock.h"
#include "ui/factory/UISlotPetCard.h"
#include "ui/factory/UISlotManagerSelectRush.h"
#include "ui/factory/UIStatModuler.h"
#include "ui/factory/UIStatRushModuler.h"
#include "ui/rush/UISlotManagerRush.h"
#include "ui/text/TMPText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/widget/UIButtonPayment.h"
#include "ui/widget/UIManagerStat.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

// The anchor given to Place throughout, so offsets count from the middle of the parent, x to the
// right and y upwards. In a popup 1800 high the top edge is therefore at y 900 and the bottom edge
// at -900.
constexpr Vector2 CENTRE = {0.5f, 0.5f};
// A factory slot's size: a pooled row has no rectangle of its own to stretch over.
constexpr Vector2 SLOT = {200.0f, 240.0f};

// This screen's texts are a little smaller than the other popups'.
UI::UIText* ManagerPopupField(Transform* parent, const char* name, Vector2 offset, Vector2 size,
                              float fontSize = 36.0f) {
    return TemplateParts::Field(parent, name, offset, size, fontSize);
}

// An image without a sprite, centred on its offset in the parent. Whoever owns the returned
// reference has to give it its picture.
platform::Image* Icon(Transform* parent, const char* name, Vector2 offset, Vector2 size) {
    return Place(Ui(name, parent), CENTRE, offset, size)->AddComponent<platform::Image>();
}

// A mark shown while the toggler is on.
UI::ActiveToggler* Mark(Transform* parent, const char* name, const char* key, Vector2 offset, Vector2 size) {
    // The toggler goes on the label's parent and not on the label, so it stays on an active object
    // while the label is switched off. The parent should therefore be a holder made for this one
    // mark, as "Placed" and "Fitness" are; a second Mark on the same parent would put a second
    // toggler on it.
    platform::Label* label = LocalText(name, parent, key);
    Place(label->gameObject(), CENTRE, offset, size);
    label->fontSize(30.0f);
    auto* toggler = label->gameObject()->transform()->parent()->gameObject()->AddComponent<UI::ActiveToggler>();
    toggler->AddGroup(label->gameObject());
    toggler->Apply();
    return toggler;
}

// A toggler on its own holder, so several can share a parent.
UI::ActiveToggler* Toggle(Transform* parent, const char* name, GameObject* shown) {
    // The shown object is not moved under this holder; it keeps its own parent and is only listed
    // in the toggler's group. The holder thus stays active when the shown object is off, and
    // destroying or hiding that object's parent is a separate matter from the toggler.
    auto* toggler = Stretch(Ui(name, parent))->AddComponent<UI::ActiveToggler>();
    toggler->AddGroup(shown);
    // Apply follows AddGroup so that the object just added takes on the toggler's present state at
    // once, without waiting for the first change.
    toggler->Apply();
    return toggler;
}

// Makes an existing object tappable and calls the member function Click on target. Both the
// component type and the function are template arguments, so a wrong pairing fails to compile. T
// may be a base class of the real component, as in ManagerCard, where it is named explicitly.
template <class T, auto Click>
platform::Button* Tap(T* target, GameObject* object) {
    auto* button = object->AddComponent<platform::Button>();
    // Picture puts the button graphic on the object itself, and the button uses it as its target.
    // Callers can rely on the object having an Image afterwards; BuildManagerCardSlot fetches it
    // again for its grey look.
    button->targetGraphic(Picture(object, "UI/Button"));
    (void)button->onClick().AddListener([self = platform::WeakRef<T>(target)] {
        // The listener holds only a weak reference, so it does not keep the component alive, and a
        // tap that arrives after the component is gone does nothing.
        if (T* t = self.get()) (t->*Click)();
    });
    return button;
}

// The card bar with its arrow at its right end, both within `width` around `offset`.
UI::UISlotManagerCountBar* CountBar(Transform* parent, Vector2 offset, float width = 216.0f) {
    constexpr float height = 30.0f;
    constexpr float arrowSide = 28.0f;
    // The arrow and a gap of 4 are taken out of the width first. With the default 216 the bar gets
    // 216 - 28 - 4 = 184.
    const float barWidth = width - arrowSide - 4.0f;
    // The bar is moved left by half of what the arrow and gap take, so that bar and arrow together
    // stay centred on the offset. With the default width the shift is 16: the bar runs from -108
    // to 76 and the arrow from 80 to 108, which is 216 in all.
    GameObject* object = Place(Ui("CountBar", parent), CENTRE, {offset.x - (arrowSide + 4.0f) / 2.0f, offset.y},
                               {barWidth, height});
    auto* bar = object->AddComponent<UI::UISlotManagerCountBar>();
    // Image, slider and animator all sit on the bar's own object, so switching that object off
    // hides the count and the arrow with it.
    bar->imgSliderBar = object->AddComponent<platform::Image>();
    bar->sliderCardCount = object->AddComponent<platform::Slider>();
    bar->anim = object->AddComponent<platform::Animator>();
    bar->txtCount = ManagerPopupField(object->transform(), "Count", {0.0f, 0.0f}, {barWidth, height}, 24.0f);
    // The arrow is a child of the bar, so its offset counts from the bar's centre and not from the
    // caller's offset: 92 + 4 + 14 = 110 at the default width.
    GameObject* arrow = Place(Ui("Arrow", object->transform()), CENTRE,
                              {barWidth / 2.0f + 4.0f + arrowSide / 2.0f, 0.0f}, {arrowSide, arrowSide});
    (void)Picture(arrow, "UI/Button");
    arrow->SetActive(false);  // shown once the cards are enough, which an unowned manager's never are
    bar->arrow = arrow;
    return bar;
}

// A manager card of 240 x 300: frame, portrait, type, level, name and card bar; a tap runs its action.
template <class TCard = UI::UISlotManager>
TCard* ManagerCard(Transform* parent, const char* name, Vector2 offset, const char* placedKey = "Lo_UI_Placed") {
    GameObject* object = Place(Ui(name, parent), CENTRE, offset, {240.0f, 300.0f});
    // TCard has to derive from UISlotManager: the tap is bound to the base class's OnBtnSlot, and
    // the fields filled below are reached through the card. The rush row passes UISlotManagerRush
    // and so gets the same layout with its own behaviour.
    auto* card = object->AddComponent<TCard>();
    Tap<UI::UISlotManager, &UI::UISlotManager::OnBtnSlot>(card, object);
    Transform* t = object->transform();
    // The three pictures share one centre and shrink from 220 to 200 to 180, so each leaves a
    // border of 10 of the one behind it. They are made from back to front, and changing the order
    // would change which one covers the others.
    card->frame = Icon(t, "Frame", {0.0f, 20.0f}, {220.0f, 220.0f});
    card->innerFrameSprite = Icon(t, "InnerFrame", {0.0f, 20.0f}, {200.0f, 200.0f});
    card->imgManager = Icon(t, "Portrait", {0.0f, 20.0f}, {180.0f, 180.0f});
    card->imgType = Icon(t, "Type", {-90.0f, 110.0f}, {48.0f, 48.0f});
    card->txtLv = ManagerPopupField(t, "Lv", {80.0f, 110.0f}, {70.0f, 40.0f}, 28.0f);
    card->txtName = ManagerPopupField(t, "Name", {0.0f, -105.0f}, {230.0f, 30.0f}, 26.0f);
    // The lower part is packed without gaps: the frame ends at -90, the name fills -90 to -120 and
    // the bar -120 to -150, which is the card's lower edge. Making any of them taller means moving
    // the others or enlarging the card.
    card->countBar = CountBar(t, {0.0f, -135.0f});
    // The placed mark sits on a dark strip across the foot of the portrait, shown with it.
    Transform* placed = Ui("Placed", t)->transform();
    // The mark gets the holder "Placed" to itself because Mark puts its toggler on the parent;
    // using the card's own object would put the toggler beside the card component.
    card->placement = Mark(placed, "PlacedMark", placedKey, {0.0f, -45.0f}, {200.0f, 40.0f});
    GameObject* strip = Place(Ui("PlacedBack", placed), CENTRE, {0.0f, -45.0f}, {220.0f, 44.0f});
    (void)Picture(strip, "UI/Booster_Gauge");
    // The strip is created after the text and would be drawn over it, so it is moved to the front
    // of the sibling list to lie behind.
    strip->transform()->SetAsFirstSibling();
    card->placement->AddGroup(strip);
    // Mark has already applied the toggler once, but before the strip was in its group. The second
    // Apply brings the strip into line with the text.
    card->placement->Apply();
    return card;
}

// --- the slot row's slot ---

void SubViewCommon(GameObject* view, platform::WeakRef<platform::Image>& iconType) {
    // Writes the type icon into the caller's field through the reference parameter, so that
    // sub-views with no common base here can share one layout.
    iconType = Icon(view->transform(), "TypeIcon", {0.0f, 40.0f}, {80.0f, 80.0f});
}

// Builds five sub-views, one for each state registered at the end, all the same size and on the
// same spot so that one can take the place of another. None of them is switched off here; the
// choice belongs to the slot component. A new state needs a view built here and an entry in slots.
void BuildFactorySlot(GameObject& root) {
    auto* slot = root.AddComponent<UI::UISlotManagerFactory>();
    Transform* t = root.transform();

    GameObject* empty = Place(Ui("Empty", t), CENTRE, {0.0f, 0.0f}, SLOT);
    auto* emptyView = empty->AddComponent<UI::UISlotManagerEmpty>();
    Tap<UI::UISlotManagerEmpty, &UI::UISlotManagerEmpty::OnBtnSlot>(emptyView, empty);
    SubViewCommon(empty, emptyView->iconType);

    GameObject* set = Place(Ui("Set", t), CENTRE, {0.0f, 0.0f}, SLOT);
    auto* setView = set->AddComponent<UI::UISlotManagerSet>();
    // The tap area is a body of its own and not the whole view, because a placed manager has two
    // actions: tapping the picture calls OnBtnSlot, and the button at the foot, from -120 to -70,
    // calls OnBtnUnPlacement.
    GameObject* body = Place(Ui("Body", set->transform()), CENTRE, {0.0f, 20.0f}, {190.0f, 190.0f});
    Tap<UI::UISlotManagerSet, &UI::UISlotManagerSet::OnBtnSlot>(setView, body);
    setView->frame = Icon(body->transform(), "Frame", {0.0f, 20.0f}, {180.0f, 180.0f});
    setView->innerFrame = Icon(body->transform(), "InnerFrame", {0.0f, 20.0f}, {160.0f, 160.0f});
    setView->imgManager = Icon(body->transform(), "Portrait", {0.0f, 20.0f}, {150.0f, 150.0f});
    setView->imgType = Icon(body->transform(), "Type", {-70.0f, 90.0f}, {40.0f, 40.0f});
    setView->txtLv = ManagerPopupField(body->transform(), "Lv", {60.0f, 90.0f}, {70.0f, 40.0f}, 26.0f);
    (void)ButtonOn<UI::UISlotManagerSet, &UI::UISlotManagerSet::OnBtnUnPlacement>(
        setView, set->transform(), "BtnUnPlacement", "Lo_UI_UnPlacement", CENTRE, {0.0f, -95.0f}, {190.0f, 50.0f});

    GameObject* purchase = Place(Ui("Purchase", t), CENTRE, {0.0f, 0.0f}, SLOT);
    auto* purchaseView = purchase->AddComponent<UI::UISlotManagerPurchase>();
    SubViewCommon(purchase, purchaseView->iconType);
    // The price button carries its own payment component, which receives the tap. The purchase
    // view only keeps a reference to it and is not called by the button directly.
    GameObject* price = Place(Ui("BtnPurchase", purchase->transform()), CENTRE, {0.0f, -70.0f}, {190.0f, 70.0f});
    auto* payment = price->AddComponent<UI::UIButtonPayment>();
    Tap<UI::UIButtonPayment, &UI::UIButtonPayment::OnClick>(payment, price);
    payment->icon = Icon(price->transform(), "CurrencyIcon", {-70.0f, 0.0f}, {40.0f, 40.0f});
    payment->txtCost = ManagerPopupField(price->transform(), "Cost", {20.0f, 0.0f}, {140.0f, 50.0f}, 28.0f);
    purchaseView->uiButtonPayment = payment;

    GameObject* unlock = Place(Ui("Unlock", t), CENTRE, {0.0f, 0.0f}, SLOT);
    auto* unlockView = unlock->AddComponent<UI::UISlotManagerUnlock>();
    SubViewCommon(unlock, unlockView->iconType);
    unlockView->txtUnlockWorld =
        ManagerPopupField(unlock->transform(), "UnlockWorld", {0.0f, -70.0f}, {190.0f, 50.0f}, 26.0f);

    GameObject* impossible = Place(Ui("Impossible", t), CENTRE, {0.0f, 0.0f}, SLOT);
    auto* impossibleView = impossible->AddComponent<UI::UISlotManagerImpossible>();
    SubViewCommon(impossible, impossibleView->iconType);

    using State = UI::UISlotManagerFactory::State;
    // The map is filled last, when every view exists. The keys tie each state to its view, so a
    // swapped pair would compile and show the wrong look.
    slot->slots[State::Empty] = emptyView;
    slot->slots[State::Set] = setView;
    slot->slots[State::Purchase] = purchaseView;
    slot->slots[State::Unlock] = unlockView;
    slot->slots[State::Impossible] = impossibleView;
}

// Builds one skill icon with its padlock, grey look and tooltip. The pooled root has no size of
// its own, so everything is placed around its centre with explicit sizes.
void BuildSkillSlot(GameObject& root) {
    auto* slot = root.AddComponent<UI::UISlotManagerSkill>();
    Transform* t = root.transform();
    slot->icon = Icon(t, "Icon", {0.0f, 0.0f}, {72.0f, 72.0f});
    slot->anim = root.AddComponent<platform::Animator>();
    GameObject* lock = Place(Ui("Lock", t), CENTRE, {0.0f, 0.0f}, {40.0f, 40.0f});
    (void)Picture(lock, "UI/Tab_Lock");  // a locked skill wears the padlock over its greyed icon
    // Despite its name, this toggler governs the padlock object itself, so its group holds the
    // sign of a locked skill.
    slot->unlockToggler = Toggle(t, "UnlockToggler", lock);
    auto* gray = root.AddComponent<UI::GrayToggler>();
    gray->Reset();
    // The entry is added between Reset and Apply on purpose: emplace_back adds to whatever Reset
    // leaves in the list, and Apply can only reach images that are already listed.
    gray->images.emplace_back(slot->icon.get());
    gray->Apply();
    slot->grayToggler = gray;
    // The tooltip stands above the icon: 220 high around y 160, it starts at 50, while the icon
    // ends at 36. Being a child of the slot, it moves with it. Its four lines are 50 apart, from
    // 80 down to -70.
    GameObject* tip = Place(Ui("ToolTip", t), CENTRE, {0.0f, 160.0f}, {520.0f, 220.0f});
    auto* toolTip = tip->AddComponent<UI::UIManagerSkillToolTip>();
    toolTip->txtLabel = ManagerPopupField(tip->transform(), "Label", {0.0f, 80.0f}, {500.0f, 44.0f});
    toolTip->txtStatCurLv = ManagerPopupField(tip->transform(), "CurLv", {0.0f, 30.0f}, {500.0f, 40.0f}, 28.0f);
    toolTip->txtStatNextLv = ManagerPopupField(tip->transform(), "NextLv", {0.0f, -20.0f}, {500.0f, 40.0f}, 28.0f);
    toolTip->txtUnlock = ManagerPopupField(tip->transform(), "Unlock", {0.0f, -70.0f}, {500.0f, 40.0f}, 28.0f);
    slot->toolTip = toolTip;
}

// One line of a stat block: icon, name and value. Main and sub stat use the same component, so the
// type passed in is what tells them apart; it is set on the component before the block receives
// the line.
UI::UIManagerStat* StatLine(Transform* parent, const char* name, ManagerStatType type, Vector2 offset) {
    GameObject* object = Place(Ui(name, parent), CENTRE, offset, {360.0f, 44.0f});
    auto* stat = object->AddComponent<UI::UIManagerStat>();
    stat->type = type;
    stat->statIcon = Icon(object->transform(), "Icon", {-160.0f, 0.0f}, {40.0f, 40.0f});
    stat->txtStatName = ManagerPopupField(object->transform(), "Name", {-40.0f, 0.0f}, {200.0f, 40.0f}, 26.0f);
    stat->txtStatInfo = ManagerPopupField(object->transform(), "Value", {120.0f, 0.0f}, {140.0f, 40.0f}, 26.0f);
    return stat;
}

// Builds one candidate row of the manager list: card on the left, type, fitness mark and skills
// above, stats in the middle, placement button on the right. The card spans -460 to -220 and the
// button 260 to 460, which leaves 20 to each edge of the 960 wide back.
void BuildSelectRow(GameObject& root) {
    auto* cell = root.AddComponent<UI::UISlotManagerSelect>();
    Transform* t = root.transform();
    // The back carries the row's size, since the pooled root has none, and rt points at it for
    // that reason. Its height of 320 equals the slotHeight set in ConformityAndList; change both
    // together or rows will overlap or drift apart.
    GameObject* back = Place(Ui("Back", t), CENTRE, {0.0f, 0.0f}, {960.0f, 320.0f});
    (void)Picture(back, "UI/Popup_Panel");
    cell->rt = Rect(back);
    cell->slotManager = ManagerCard(t, "SlotManager", {-340.0f, 0.0f});
    cell->imgTypeIcon = Icon(t, "TypeIcon", {-150.0f, 110.0f}, {56.0f, 56.0f});
    cell->toggleFitness =
        Mark(Ui("Fitness", t)->transform(), "FitMark", "Lo_UI_Conformity", {-30.0f, 110.0f}, {180.0f, 44.0f});
    // The stat block covers the whole row, so the offsets of its lines count from the row's centre
    // just like those of the card and button.
    GameObject* stats = Place(Ui("Stat", t), CENTRE, {0.0f, 0.0f}, {960.0f, 320.0f});
    auto* block = stats->AddComponent<UI::UIStatModuler>();
    block->mainStat = StatLine(stats->transform(), "MainStat", ManagerStatType::Main, {40.0f, 50.0f});
    block->subStat = StatLine(stats->transform(), "SubStat", ManagerStatType::Sub, {40.0f, 0.0f});
    block->autoText = ManagerPopupField(stats->transform(), "Auto", {40.0f, -50.0f}, {360.0f, 40.0f}, 26.0f);
    // The text itself is the toggled object. The toggler sits on a separate holder next to it, so
    // it survives the text being switched off.
    block->autoToggler = Toggle(stats->transform(), "AutoToggler", block->autoText->gameObject());
    block->txtReqLvUpGuide =
        ManagerPopupField(stats->transform(), "ReqLvGuide", {40.0f, -95.0f}, {360.0f, 40.0f}, 24.0f);
    cell->stat = block;
    // The skills stand beside the suiting mark, clear of it and of the button.
    GameObject* skills = Place(Ui("Skills", t), CENTRE, {160.0f, 110.0f}, {0.0f, 72.0f});
    auto* container = skills->AddComponent<UI::UIManagerSkillContainer>();
    container->slotHolder = skills->transform();
    cell->skillContainer = container;
    cell->focusObj = root.AddComponent<FocusObject>();
    (void)ButtonOn<UI::UISlotManagerSelect, &UI::UISlotManagerSelect::OnBtnPlacementManager>(
        cell, t, "BtnPlacement", "Lo_UI_Placement", CENTRE, {360.0f, 0.0f}, {200.0f, 110.0f});
}

// A candidate of the gold rush's seats: its card marks a seat in the rush, its stats are the rush's.
void BuildSelectRushRow(GameObject& root) {
    // Follows BuildSelectRow, with the same back, card position and button, but with other
    // component types for cell, card and stats. The stat block has only the two stat lines, so
    // these sit lower, at 20 and -30, and the skills go beneath them at -110. A layout change in
    // one row has to be repeated in the other by hand.
    auto* cell = root.AddComponent<UI::UISlotManagerSelectRush>();
    Transform* t = root.transform();
    GameObject* back = Place(Ui("Back", t), CENTRE, {0.0f, 0.0f}, {960.0f, 320.0f});
    (void)Picture(back, "UI/Popup_Panel");
    cell->rt = Rect(back);
    cell->slotManager =
        ManagerCard<UI::UISlotManagerRush>(t, "SlotManager", {-340.0f, 0.0f}, "Lo_GoldRush_Placed");
    cell->imgTypeIcon = Icon(t, "TypeIcon", {-150.0f, 110.0f}, {56.0f, 56.0f});
    cell->toggleFitness =
        Mark(Ui("Fitness", t)->transform(), "FitMark", "Lo_UI_Conformity", {-30.0f, 110.0f}, {180.0f, 44.0f});
    GameObject* stats = Place(Ui("Stat", t), CENTRE, {0.0f, 0.0f}, {960.0f, 320.0f});
    auto* block = stats->AddComponent<UI::UIStatRushModuler>();
    block->mainStat = StatLine(stats->transform(), "MainStat", ManagerStatType::Main, {40.0f, 20.0f});
    block->subStat = StatLine(stats->transform(), "SubStat", ManagerStatType::Sub, {40.0f, -30.0f});
    cell->stat = block;
    GameObject* skills = Place(Ui("Skills", t), CENTRE, {-50.0f, -110.0f}, {0.0f, 72.0f});
    auto* container = skills->AddComponent<UI::UIManagerSkillContainer>();
    container->slotHolder = skills->transform();
    cell->skillContainer = container;
    cell->focusObj = root.AddComponent<FocusObject>();
    (void)ButtonOn<UI::UISlotManagerSelectRush, &UI::UISlotManagerSelectRush::OnBtnPlacementManager>(
        cell, t, "BtnPlacement", "Lo_UI_Placement", CENTRE, {360.0f, 0.0f}, {200.0f, 110.0f});
}

// --- the manager tab's grid rows ---

void BuildManagerCardSlot(GameObject& root) {
    // The card component stays on the root while everything visible, the tap area included, hangs
    // under "Container". Switching the container off thus empties the place without disabling the
    // component or disturbing the rest of a grid row.
    auto* card = root.AddComponent<UI::UISlotManagerCard>();
    GameObject* content = Place(Ui("Container", root.transform()), CENTRE, {0.0f, 0.0f}, {240.0f, 360.0f});
    card->container = content;
    Transform* t = content->transform();
    // This call also gives the container its Image, which the grey toggler looks up further down
    // with GetComponent. It has to come before that lookup.
    Tap<UI::UISlotManagerCard, &UI::UISlotManagerCard::OnClickSlot>(card, content);
    card->frame = Icon(t, "Frame", {0.0f, 30.0f}, {220.0f, 220.0f});
    card->innerFrameSprite = Icon(t, "InnerFrame", {0.0f, 30.0f}, {200.0f, 200.0f});
    card->imgManager = Icon(t, "Portrait", {0.0f, 30.0f}, {180.0f, 180.0f});
    card->typeImage = Icon(t, "Type", {-90.0f, 130.0f}, {48.0f, 48.0f});
    card->txtLv = ManagerPopupField(t, "Lv", {80.0f, 130.0f}, {70.0f, 40.0f}, 28.0f);
    card->txtName = ManagerPopupField(t, "Name", {0.0f, -110.0f}, {230.0f, 40.0f}, 28.0f);
    card->countBar = CountBar(t, {0.0f, -152.0f});
    // A card the player does not own yet is greyed whole: its frames, picture, type, name and bar.
    auto* gray = content->AddComponent<UI::GrayToggler>();
    // As with the skill icon, the lists are filled after Reset and before Apply. Greyed images,
    // tinted images and texts go into three separate lists, so a new picture on the card has to be
    // put in the one that suits it.
    gray->Reset();
    for (const platform::WeakRef<platform::Image>& image : {card->frame, card->imgManager, card->typeImage})
        gray->images.emplace_back(image.get());
    // The plain looks (the card's back, the grade's inner frame) are tinted instead.
    gray->imagesByColor.emplace_back(content->GetComponent<platform::Image>());
    gray->imagesByColor.emplace_back(card->innerFrameSprite.get());
    gray->texts.emplace_back(card->txtName.get());
    gray->Apply();  // a fresh card is not owned yet
    card->grayToggler = gray;
    FocusObject::Settings focus;  // the manager tutorial points at a manager's card
    focus.type = FocusObjectType::UIManagerSlotCard;
    focus.useRectSizeFromUI = true;
    // The focus marker sits on the container, which has the card's 240 x 360 rectangle; the root
    // need not have one when the card is pooled by itself.
    card->focusObject = content->AddComponent<FocusObject>(focus);
}

// The same places and sizes as the manager card, but without a card bar or focus marker, and with
// only the picture in the grey list. Frame, type and name therefore keep their colours on a card
// that is not owned.
void BuildPetCardSlot(GameObject& root) {
    auto* card = root.AddComponent<UI::UISlotPetCard>();
    GameObject* content = Place(Ui("Container", root.transform()), CENTRE, {0.0f, 0.0f}, {240.0f, 360.0f});
    card->container = content;
    Transform* t = content->transform();
    Tap<UI::UISlotPetCard, &UI::UISlotPetCard::OnClickSlot>(card, content);
    card->frame = Icon(t, "Frame", {0.0f, 30.0f}, {220.0f, 220.0f});
    card->innerFrameSprite = Icon(t, "InnerFrame", {0.0f, 30.0f}, {200.0f, 200.0f});
    card->imgManager = Icon(t, "Picture", {0.0f, 30.0f}, {180.0f, 180.0f});
    card->typeImage = Icon(t, "Type", {-90.0f, 130.0f}, {48.0f, 48.0f});
    card->txtLv = ManagerPopupField(t, "Lv", {80.0f, 130.0f}, {70.0f, 40.0f}, 28.0f);
    card->txtName = ManagerPopupField(t, "Name", {0.0f, -110.0f}, {230.0f, 40.0f}, 28.0f);
    // A card the player does not own yet shows its picture in grey.
    auto* gray = content->AddComponent<UI::GrayToggler>();
    gray->Reset();
    gray->images.emplace_back(card->imgManager.get());
    gray->Apply();  // a fresh card is not owned yet
    card->grayToggler = gray;
}

// Four cards of a row, from the left; each is built whole inside the row, which goes back to the pool whole.
template <class TRow, class TCard>
void BuildGridRow(GameObject& root, void (*buildCard)(GameObject&)) {
    // The cards sit 250 apart around the row's centre, at -375, -125, 125 and 375. Each is 240
    // wide, so 10 stays free between neighbours and the row spans 990.
    auto* row = root.AddComponent<TRow>();
    for (int i = 0; i < 4; ++i) {
        GameObject* slot = Place(Ui("Card" + std::to_string(i), root.transform()), CENTRE,
                                 {-375.0f + 250.0f * static_cast<float>(i), 0.0f}, {240.0f, 360.0f});
        buildCard(*slot);
        // The builder must put TCard on the very object it is given, because GetComponent looks
        // there and not in the children. The order of rowCellViews is the order from left to
        // right, so index 0 is the leftmost card.
        row->rowCellViews.emplace_back(slot->GetComponent<TCard>());
    }
}

void BuildManagerGridRow(GameObject& root) {
    BuildGridRow<UI::ManagerSlotCellView, UI::UISlotManagerCard>(root, &BuildManagerCardSlot);
}

void BuildPetGridRow(GameObject& root) {
    BuildGridRow<UI::PetSlotCellView, UI::UISlotPetCard>(root, &BuildPetCardSlot);
}

// --- the popups ---

// The title and the factory-type icons at the top of the factory's placement popups.
template <class TView>
void SelectionHeader(TView* view, Transform* t) {
    // TView is matched by member names alone: any view with textTitle, imgTypeIcon and the two
    // toggler fields can use this header. The heights assume a popup 1800 high, where the title,
    // from 780 to 860, ends 40 below the top edge.
    view->textTitle = ManagerPopupField(t, "Title", {0.0f, 820.0f}, {700.0f, 80.0f}, 48.0f);
    view->imgTypeIcon = Icon(t, "TypeIcon", {-420.0f, 820.0f}, {80.0f, 80.0f});
    GameObject* typeIcons = Place(Ui("TypeGroupIcons", t), CENTRE, {420.0f, 820.0f}, {80.0f, 80.0f});
    auto* typeToggler = typeIcons->AddComponent<UI::ActiveToggler>();
    for (const char* name : {"Dismantle", "Manufacture", "Sale", "Pachinko"})
        typeToggler->AddGroup(Stretch(Ui(name, typeIcons->transform())));
    view->toggleTypeGroupIcons = typeToggler;
    GameObject* eventIcons = Place(Ui("EventGroupIcons", t), CENTRE, {420.0f, 740.0f}, {80.0f, 40.0f});
    // The event icons get their toggler on a holder under the popup, whereas the type icons carry
    // theirs on their common parent and switch only the children.
    view->toggleEventGroupIcons = Toggle(t, "EventGroupToggler", eventIcons);
}

// The suiting / other managers switch over the manager list, shared by the factory's placement popups.
template <class TView>
void ConformityAndList(TView* view, Transform* t) {
    view->imgConformiySprite = Icon(t, "ConformitySprite", {-460.0f, 310.0f}, {60.0f, 60.0f});
    (void)ButtonOn<TView, &TView::OnBtnConformity>(view, t, "BtnConformity", "Lo_UI_Conformity", CENTRE,
                                                   {-220.0f, 310.0f}, {380.0f, 90.0f});
    (void)ButtonOn<TView, &TView::OnNonBtnConformity>(view, t, "BtnNonConformity", "Lo_UI_NonConformity", CENTRE,
                                                      {220.0f, 310.0f}, {380.0f, 90.0f});
    // A thin bar just below the conformity button, from 249 to 261, while the button ends at 265.
    // There is no second bar under the other button: the toggler shows this one or nothing.
    GameObject* on = Place(Ui("ConformityOn", t), CENTRE, {-220.0f, 255.0f}, {380.0f, 12.0f});
    (void)Picture(on, "UI/Button");
    view->toggler = Toggle(t, "ConformityToggler", on);

    GameObject* listHolder = Stretch(Ui("List", t));
    auto* controller = listHolder->AddComponent<UI::ManagerSelectScrollController>();
    // The list is 1100 high around -320, so it runs from -870 up to 230 and stays below the bar at
    // 249. Its width of 980 takes a row 960 wide with 10 free on each side.
    controller->scroller = VerticalList(listHolder->transform(), "Scroller", {0.0f, -320.0f}, {980.0f, 1100.0f});
    // Must equal the height of the backs in BuildSelectRow and BuildSelectRushRow. The list is
    // told this number and does not get it from the rows here.
    controller->slotHeight = 320.0f;
    view->scrollController = controller;
}

// The full placement popup, from top to bottom: header, the factory's slots, auto state and
// required level, the conformity switch with the list, and the two buttons at the foot. The slots
// and the rows are not created here; only their holders and controllers are.
void BuildManagerSelect(GameObject& root) {
    PopupBack(root, {1040.0f, 1800.0f});
    auto* view = root.AddComponent<UIPopFactoryManagerSelectView>();
    Transform* t = root.transform();
    SelectionHeader(view, t);

    // The holder is as high as one factory slot, 240, and its width of 1000 takes five slots of
    // 200 side by side. The controller uses this same object as the parent for its slots.
    GameObject* slots = Place(Ui("Slots", t), CENTRE, {0.0f, 560.0f}, {1000.0f, 240.0f});
    auto* slotCon = slots->AddComponent<UI::UIMainFactoryManagerSlotController>();
    slotCon->managerSlotHolder = slots->transform();
    view->slotCon = slotCon;

    view->txtAutoState = ManagerPopupField(t, "AutoState", {-260.0f, 400.0f}, {300.0f, 50.0f});
    view->toggleAuto = Toggle(t, "AutoToggler", view->txtAutoState->gameObject());
    view->txtReqManagerLv = ManagerPopupField(t, "ReqManagerLv", {200.0f, 400.0f}, {560.0f, 50.0f}, 30.0f);

    ConformityAndList(view, t);

    // Both page buttons call the pagination component and not the view, so paging logic belongs
    // there. Next sits 80 lower than Prev, at 640 against 720, which keeps it below the event
    // icons that occupy 720 to 760 on the same side.
    GameObject* pages = Stretch(Ui("Pagination", t));
    auto* pagination = pages->AddComponent<UI::UIFactoryPagination>();
    (void)ButtonOn<UI::UIFactoryPagination, &UI::UIFactoryPagination::OnBtnPrev>(
        pagination, pages->transform(), "BtnPrev", "Lo_UI_Prev", CENTRE, {-440.0f, 820.0f - 100.0f}, {120.0f, 80.0f});
    (void)ButtonOn<UI::UIFactoryPagination, &UI::UIFactoryPagination::OnBtnNext>(
        pagination, pages->transform(), "BtnNext", "Lo_UI_Next", CENTRE, {440.0f, 820.0f - 180.0f}, {120.0f, 80.0f});
    view->pagination = pagination;

    (void)ButtonOn<UIPopFactoryManagerSelectView, &UIPopFactoryManagerSelectView::OnClickAutoAssignManager>(
        view, t, "BtnAutoAssign", "Lo_UI_AutoPlacement", CENTRE, {-220.0f, -950.0f + 80.0f}, {400.0f, 100.0f});
    (void)ButtonOn<UIPopFactoryManagerSelectView, &UIPopFactoryManagerSelectView::OnCloseSelf>(
        view, t, "BtnClose", "Lo_UI_Close", CENTRE, {220.0f, -950.0f + 80.0f}, {400.0f, 100.0f});
}

void BuildConfirmPlaceManager(GameObject& root) {
    PopupBack(root, {900.0f, 820.0f});
    auto* view = root.AddComponent<UIPopConfirmPlaceManagerView>();
    Transform* t = root.transform();
    PopupText(root, "Ask", "Lo_UI_AskMoveManager", {0.0f, 300.0f});
    // The regular manager card is reused, so it also brings its tap action and its placed mark
    // into this popup.
    view->slotManager = ManagerCard(t, "SlotManager", {0.0f, 40.0f});
    (void)ButtonOn<UIPopConfirmPlaceManagerView, &UIPopConfirmPlaceManagerView::OnBtnClickYes>(
        view, t, "BtnYes", "Lo_UI_Confirm", CENTRE, {220.0f, -300.0f}, {400.0f, 110.0f});
    (void)ButtonOn<UIPopConfirmPlaceManagerView, &UIPopConfirmPlaceManagerView::OnCloseSelf>(
        view, t, "BtnClose", "Lo_UI_Close", CENTRE, {-220.0f, -300.0f}, {400.0f, 110.0f});
}

// A general purchase question: title, content, currency icon and cost get no value here, and only
// the two button captions are fixed. The view has to fill all four.
void BuildConfirmBuy(GameObject& root) {
    PopupBack(root, {900.0f, 700.0f});
    auto* view = root.AddComponent<UIPopConfirmBuyView>();
    Transform* t = root.transform();
    view->txtTitle = ManagerPopupField(t, "Title", {0.0f, 260.0f}, {800.0f, 80.0f}, 48.0f);
    view->txtContent = ManagerPopupField(t, "Content", {0.0f, 120.0f}, {800.0f, 160.0f}, 38.0f);
    view->icon = Icon(t, "CurrencyIcon", {-120.0f, -40.0f}, {70.0f, 70.0f});
    view->txtCost = ManagerPopupField(t, "Cost", {60.0f, -40.0f}, {260.0f, 70.0f}, 44.0f);
    (void)ButtonOn<UIPopConfirmBuyView, &UIPopConfirmBuyView::OnClickNo>(view, t, "BtnNo", "Lo_UI_Cancel", CENTRE,
                                                                         {-220.0f, -240.0f}, {400.0f, 110.0f});
    (void)ButtonOn<UIPopConfirmBuyView, &UIPopConfirmBuyView::OnClickYes>(view, t, "BtnYes", "Lo_UI_Confirm", CENTRE,
                                                                          {220.0f, -240.0f}, {400.0f, 110.0f});
}

// --- the factory panel and the single-slot manager choice (nothing opens them) ---

UI::UIButtonPayment* Price(Transform* parent, const char* name, Vector2 offset, Vector2 size) {
    GameObject* object = Place(Ui(name, parent), CENTRE, offset, size);
    auto* payment = object->AddComponent<UI::UIButtonPayment>();
    Tap<UI::UIButtonPayment, &UI::UIButtonPayment::OnClick>(payment, object);
    // The icon keeps a fixed distance from the left edge and the text takes the rest. For a size
    // of 460 x 120 the icon is centred at -230 + 50 = -180 and the text is 340 x 100. The size has
    // to stay above 120 x 20, or the text's rectangle would come out empty or negative.
    payment->icon = Icon(object->transform(), "CurrencyIcon", {-size.x / 2.0f + 50.0f, 0.0f}, {56.0f, 56.0f});
    payment->txtCost = ManagerPopupField(object->transform(), "Cost", {30.0f, 0.0f}, {size.x - 120.0f, size.y - 20.0f});
    return payment;
}

// One stat of the factory, icon and value, 420 wide. BuildFactoryPanel sets two side by side at
// -230 and 230, which leaves 40 between them.
UI::UIFactoryStat* FactoryStatLine(Transform* parent, const char* name, Vector2 offset) {
    GameObject* object = Place(Ui(name, parent), CENTRE, offset, {420.0f, 56.0f});
    auto* stat = object->AddComponent<UI::UIFactoryStat>();
    stat->statIcon = Icon(object->transform(), "Icon", {-180.0f, 0.0f}, {50.0f, 50.0f});
    stat->txtStatValue = ManagerPopupField(object->transform(), "Value", {40.0f, 0.0f}, {320.0f, 50.0f});
    return stat;
}

// Children go under one of two parents: t for what is there whether or not the factory is
// activated (name, scrolling, closing, buying), and a for what belongs to an activated factory.
// Picking the wrong parent makes a control vanish or linger when the state changes.
void BuildFactoryPanel(GameObject& root) {
    PopupBack(root, {1040.0f, 1300.0f});
    auto* view = root.AddComponent<UIPopFactoryView>();
    Transform* t = root.transform();
    view->factoryTypeIcon = Icon(t, "TypeIcon", {-420.0f, 570.0f}, {80.0f, 80.0f});
    view->txtFactoryName = ManagerPopupField(t, "Name", {0.0f, 570.0f}, {700.0f, 70.0f}, 46.0f);
    (void)ButtonOn<UIPopFactoryView, &UIPopFactoryView::OnBtnScrollUp>(view, t, "BtnScrollUp", "Lo_UI_Prev", CENTRE,
                                                                        {-400.0f, 470.0f}, {160.0f, 70.0f});
    (void)ButtonOn<UIPopFactoryView, &UIPopFactoryView::OnBtnScrollDown>(view, t, "BtnScrollDown", "Lo_UI_Next",
                                                                          CENTRE, {400.0f, 470.0f}, {160.0f, 70.0f});

    // What an activated factory shows; the buy button stands in for it otherwise.
    GameObject* active = Stretch(Ui("Active", t));
    // Only the "Active" branch is in this toggler's group. The buy button lies outside it, so it
    // is not switched by this toggler and is reached through buyFactory.
    view->unlockStateToggler = Toggle(t, "UnlockStateToggler", active);
    Transform* a = active->transform();
    view->txtFactoryLv = ManagerPopupField(a, "Lv", {0.0f, 470.0f}, {300.0f, 60.0f}, 40.0f);
    GameObject* bars = Place(Ui("Evolution", a), CENTRE, {0.0f, 380.0f}, {800.0f, 40.0f});
    (void)Picture(bars, "UI/Booster_Gauge");
    // Makes one gauge stretched over the shared bar. The fill rectangle is assigned before the
    // value, so that setting 0 acts on the fill and the gauge starts empty.
    const auto gauge = [bars](const char* name, const char* fill) {
        GameObject* bar = Stretch(Ui(name, bars->transform()));
        auto* slider = bar->AddComponent<platform::Slider>();
        GameObject* fillObject = Stretch(Ui("Fill", bar->transform()));
        (void)Picture(fillObject, fill);
        slider->fillRect(Rect(fillObject));
        slider->value(0.0f);
        return slider;
    };
    // Both gauges cover the same area and later siblings are drawn on top, so "Prev" has to be
    // made first; the other way round it would cover "Now" wherever the two overlap.
    view->sliderEvolutionBarPrev = gauge("Prev", "UI/Booster_Charge");
    view->sliderEvolutionBar = gauge("Now", "UI/Booster_Fill");
    view->txtEvolutionRate = ManagerPopupField(a, "EvolutionRate", {0.0f, 320.0f}, {500.0f, 50.0f}, 32.0f);
    view->mainStat = FactoryStatLine(a, "MainStat", {-230.0f, 240.0f});
    view->subStat = FactoryStatLine(a, "SubStat", {230.0f, 240.0f});
    view->iconMainStat = Icon(a, "NextStatIcon", {-150.0f, 170.0f}, {50.0f, 50.0f});
    view->txtNextMainStat = ManagerPopupField(a, "NextMainStat", {60.0f, 170.0f}, {360.0f, 50.0f}, 32.0f);
    view->txtAutoState = ManagerPopupField(a, "AutoState", {-260.0f, 100.0f}, {300.0f, 50.0f});
    view->toggleAuto = Toggle(a, "AutoToggler", view->txtAutoState->gameObject());
    view->txtReqManagerLv = ManagerPopupField(a, "ReqManagerLv", {200.0f, 100.0f}, {560.0f, 50.0f}, 30.0f);
    GameObject* slots = Place(Ui("Slots", a), CENTRE, {0.0f, -100.0f}, {1000.0f, 240.0f});
    auto* slotCon = slots->AddComponent<UI::UIMainFactoryManagerSlotController>();
    slotCon->managerSlotHolder = slots->transform();
    view->slotCon = slotCon;

    UI::UIButtonPayment* price = Price(a, "BtnLvUp", {120.0f, -360.0f}, {460.0f, 120.0f});
    view->uiButtonPayment = price;
    // The repeater shares its object with the button and the payment component that Price has put
    // there, so it belongs to this price button and leaves the buy button's price alone.
    view->repeater = price->gameObject()->AddComponent<ButtonRepeater>();
    GameObject* possible = Place(Ui("LvUpPossible", price->gameObject()->transform()), CENTRE, {0.0f, 80.0f},
                                 {300.0f, 50.0f});
    view->txtLvUpPossibleCount =
        ManagerPopupField(possible->transform(), "Count", {0.0f, 0.0f}, {300.0f, 50.0f}, 32.0f);
    // The count hangs on the price button but its toggler hangs on a, so the count can be hidden
    // while the button stays visible and usable.
    view->lvUpBtnToggler = Toggle(a, "LvUpBtnToggler", possible);
    GameObject* xMax = Place(Ui("LvUpType", a), CENTRE, {-300.0f, -360.0f}, {260.0f, 100.0f});
    (void)ButtonOn<UIPopFactoryView, &UIPopFactoryView::OnBtnLvUpType>(view, xMax->transform(), "BtnLvUpType",
                                                                        "Lo_UI_Max", CENTRE, {0.0f, 0.0f},
                                                                        {260.0f, 100.0f});
    // The dot is made after the button it marks and so lies on top of it, near its upper right
    // corner. It shows the state of the level-up type; the button underneath stays the same.
    GameObject* on = Place(Ui("On", xMax->transform()), CENTRE, {110.0f, 40.0f}, {30.0f, 30.0f});
    (void)Picture(on, "UI/Noti_Dot");
    view->lvUpTypeToggler = Toggle(xMax->transform(), "LvUpTypeToggler", on);

    GameObject* buy = Place(Ui("BuyFactory", t), CENTRE, {0.0f, 0.0f}, {460.0f, 120.0f});
    auto* buyButton = buy->AddComponent<UI::UIBuyFactoryButton>();
    buyButton->paymentBuyFactory = Price(buy->transform(), "BtnBuy", {0.0f, 0.0f}, {460.0f, 120.0f});
    view->buyFactory = buyButton;
    (void)ButtonOn<UIPopFactoryView, &UIPopFactoryView::OnCloseSelf>(view, t, "BtnClose", "Lo_UI_Close", CENTRE,
                                                                      {0.0f, -560.0f}, {400.0f, 100.0f});
}

// The choice for one slot: header, conformity switch and list are shared with BuildManagerSelect,
// but the slot holder, paging and automatic placement are replaced by the details of the one
// manager.
void BuildSingleSlotSelect(GameObject& root) {
    PopupBack(root, {1040.0f, 1800.0f});
    auto* view = root.AddComponent<UIPopManagerSelectView>();
    Transform* t = root.transform();
    SelectionHeader(view, t);

    // The slot's manager, when there is one.
    GameObject* info = Stretch(Ui("ManInfo", t));
    // Card, stats, skills and the unplacement button all hang under "ManInfo", so an empty slot
    // hides them together and leaves no button for removing a manager who is not there.
    view->manInfoToggler = Toggle(t, "ManInfoToggler", info);
    Transform* i = info->transform();
    view->slotManager = ManagerCard(i, "SlotManager", {-340.0f, 520.0f});
    // Here the block is 600 x 200 and centred at (120, 560), so its lines count from that point:
    // the main stat at 50 ends up at 610 in the popup. In the list row the same block covers the
    // whole row.
    GameObject* stats = Place(Ui("Stat", i), CENTRE, {120.0f, 560.0f}, {600.0f, 200.0f});
    auto* block = stats->AddComponent<UI::UIStatModuler>();
    block->mainStat = StatLine(stats->transform(), "MainStat", ManagerStatType::Main, {0.0f, 50.0f});
    block->subStat = StatLine(stats->transform(), "SubStat", ManagerStatType::Sub, {0.0f, 0.0f});
    block->autoText = ManagerPopupField(stats->transform(), "Auto", {0.0f, -50.0f}, {360.0f, 40.0f}, 26.0f);
    block->autoToggler = Toggle(stats->transform(), "AutoToggler", block->autoText->gameObject());
    view->stat = block;
    GameObject* skills = Place(Ui("Skills", i), CENTRE, {0.0f, 420.0f}, {0.0f, 72.0f});
    auto* container = skills->AddComponent<UI::UIManagerSkillContainer>();
    container->slotHolder = skills->transform();
    view->skillContainer = container;
    (void)ButtonOn<UIPopManagerSelectView, &UIPopManagerSelectView::OnBtnUnPlacementManager>(
        view, i, "BtnUnPlacement", "Lo_UI_UnPlacement", CENTRE, {340.0f, 420.0f}, {260.0f, 80.0f});

    ConformityAndList(view, t);
    view->anim = root.AddComponent<platform::Animator>();
    (void)ButtonOn<UIPopManagerSelectView, &UIPopManagerSelectView::OnCloseSelf>(
        view, t, "BtnClose", "Lo_UI_Close", CENTRE, {0.0f, -950.0f + 80.0f}, {400.0f, 100.0f});
}

}  // namespace

// Passes on the builders without running any itself. Popups are keyed by their parameter type and
// rows by a name, and the compiler cannot check the names: one that differs from the name asked
// for elsewhere shows up only at run time.
void ManagerPopupTemplates::Register() {
    Popup<UIPopFactoryManagerSelectParam>(&BuildManagerSelect);
    Popup<UIPopConfirmPlaceManagerParam>(&BuildConfirmPlaceManager);
    Popup<UIPopConfirmBuyParam>(&BuildConfirmBuy);
    Popup<UIPopFactoryParam>(&BuildFactoryPanel);
    Popup<UIPopManagerSelectParam>(&BuildSingleSlotSelect);
    Row("UISlotManagerFactory", &BuildFactorySlot);
    Row("UISlotManagerSkill", &BuildSkillSlot);
    Row("UISlotManagerSelect", &BuildSelectRow);
    Row("UISlotManagerSelectRush", &BuildSelectRushRow);
    // The two card builders serve twice: as rows of their own under these names, and through the
    // grid rows below, which call them directly for their four cards. A change to a card therefore
    // affects both uses.
    Row("UISlotManagerCard", &BuildManagerCardSlot);
    Row("UISlotPetCard", &BuildPetCardSlot);
    Row("ManagerSlotCellView", &BuildManagerGridRow);
    Row("PetSlotCellView", &BuildPetGridRow);
}
