/*
 * Builds three event popups, four list rows and the top bar that the entrance and event info
 * popups share. Popup builders add a view to the root and fill its fields with the parts they
 * create; row builders put the row component on the root and its visible parts below a "Body"
 * child of fixed size. RewardSlot serves twice, as a row of its own and as the two halves of a
 * pass row. Register files popups by param type and rows by name.
 */
#include "modes/EventPopupTemplates.h"

#include <string>

#include "flow/PoolTemplates.h"
#include "modes/GoldRushPopupTemplates.h"
#include "modes/TemplateParts.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "ui/events/UIEventTopBar.h"
#include "ui/events/UIPopBuyEventPassParam.h"
#include "ui/events/UIPopBuyEventPassView.h"
#include "ui/events/UIPopEventEntranceParam.h"
#include "ui/events/UIPopEventEntranceView.h"
#include "ui/events/UIPopEventGuideParam.h"
#include "ui/events/UIPopEventGuideView.h"
#include "ui/events/UISlotEventPass.h"
#include "ui/events/UISlotEventRank.h"
#include "ui/events/UISlotEventReward.h"
#include "ui/events/UISlotLvPass.h"
#include "ui/text/TMPText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/UINoti.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

constexpr Vector2 EVENT_POPUP_CENTRE = {0.5f, 0.5f};
// TopBar reads the first entry as its starting picture, so the list must not be empty. It is
// filled during static initialisation, which means no builder may run before that has finished.
const std::vector<std::string> WORLD_BACKGROUNDS = {"UI/TopBar_GoldMine", "UI/TopBar_Galaxy", "UI/TopBar_DiamondMine"};

// Lets the builders in this namespace call the shared bar by its short name; the work is done in
// the class's function further down.
UIEventTopBar* TopBar(Transform* parent, Vector2 offset) { return EventPopupTemplates::TopBar(parent, offset); }

// The start screen of an event, stacked from the top bar down to the close button. Parts made
// later are meant to lie over earlier ones, so the backdrops come before the bar, the description
// and the slots.
void BuildEntrance(GameObject& root) {
    PopupBack(root, {960.0f, 1400.0f});
    auto* view = root.AddComponent<UIPopEventEntranceView>();
    Transform* t = root.transform();
    // The two backdrops use one list and start on the same world, so a single index can switch
    // both together.
    view->spriteBg = WORLD_BACKGROUNDS;
    view->spriteTopBg = WORLD_BACKGROUNDS;
    view->imgBg =
        Picture(Place(Ui("Bg", t), EVENT_POPUP_CENTRE, {0.0f, 80.0f}, {900.0f, 640.0f}), "UI/TopBar_GoldMine");
    view->imgTopBg =
        Picture(Place(Ui("TopBg", t), EVENT_POPUP_CENTRE, {0.0f, 560.0f}, {920.0f, 240.0f}), "UI/TopBar_GoldMine");
    // The bar is 900 by 220 on a backdrop of 920 by 240 with the same centre, which leaves a rim
    // of 10 on each side.
    view->topBar = TopBar(t, {0.0f, 560.0f});
    GameObject* desc = Place(Ui("Desc", t), EVENT_POPUP_CENTRE, {0.0f, 300.0f}, {860.0f, 140.0f});
    view->imgDesc = Picture(desc, "UI/MsgBox_Panel");
    view->txtInfo = Field(desc->transform(), "Info", {0.0f, 0.0f}, {820.0f, 120.0f}, 34.0f);
    // Four rewards in a row; the closing piece stays the holder's last child.
    GameObject* holder = Place(Ui("SlotHolder", t), EVENT_POPUP_CENTRE, {0.0f, -40.0f}, {860.0f, 260.0f});
    (void)Place(Ui("End", holder->transform()), EVENT_POPUP_CENTRE, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Because "End" must stay last, slots have to be inserted ahead of it; simply appending a slot
    // would put it behind the closing piece.
    view->slotHolder = holder->transform();
    // The button gets no caption, since its text is one of two labels stretched over it.
    platform::Button* enter = ButtonOn<UIPopEventEntranceView, &UIPopEventEntranceView::OnBtnEnterEvent>(
        view, t, "BtnEnter", "", EVENT_POPUP_CENTRE, {0.0f, -330.0f}, {600.0f, 130.0f});
    Transform* et = enter->gameObject()->transform();
    GameObject* open = Stretch(LocalText("Enter", et, "Lo_UI_EnterEvent")->gameObject());
    GameObject* shut = Stretch(LocalText("Wait", et, "Lo_Event_Preparing")->gameObject());
    // On shows the enter label and off the waiting label. The toggler changes the text alone; it
    // does not stop the button from being pressed, so the handler is still called while the
    // waiting label shows.
    view->toggleEnter = Shows(et, "EnterToggler", open, shut);
    (void)ButtonOn<UIPopEventEntranceView, &UIPopEventEntranceView::OnBtnOpenEventInfo>(
        view, t, "BtnEventInfo", "Lo_UI_Reward", EVENT_POPUP_CENTRE, {0.0f, -480.0f}, {600.0f, 110.0f});
    CloseButton(view, {0.0f, -620.0f});
}

void BuildBuyEventPass(GameObject& root) {
    PopupBack(root, {960.0f, 1200.0f});
    auto* view = root.AddComponent<UIPopBuyEventPassView>();
    Transform* t = root.transform();
    platform::Label* title = LocalText("Title", t, "Lo_Shop_EventPass");
    Place(title->gameObject(), EVENT_POPUP_CENTRE, {0.0f, 500.0f}, {800.0f, 90.0f});
    title->fontSize(52.0f);
    view->txtEventTime = Field(t, "EventTime", {0.0f, 400.0f}, {800.0f, 64.0f}, 34.0f);
    view->txtPremiumRewardMarbieBonus = Field(t, "MarbieBonus", {0.0f, 260.0f}, {800.0f, 64.0f});
    // The badge covers x 260 to 400, the right end of the 800 wide bonus text, so a long text
    // there would run under it.
    GameObject* badge = Place(Ui("AdditionalMarbie", t), EVENT_POPUP_CENTRE, {330.0f, 260.0f}, {140.0f, 80.0f});
    (void)Picture(badge, "UI/TopBar_Counter");
    view->txtAdditionalMarbieCount = Field(badge->transform(), "Count", {0.0f, 0.0f}, {140.0f, 70.0f}, 34.0f);
    view->toggleAdditionalMaribe = Shows(t, "AdditionalMarbieToggler", badge);
    view->txtOfflineReward = Field(t, "OfflineReward", {0.0f, 140.0f}, {800.0f, 64.0f});
    // Spelling out the pointer's type fixes the handler to the form without arguments, which would
    // also settle the choice between overloads. It is constexpr because ButtonOn takes it as a
    // template argument.
    constexpr void (UIPopBuyEventPassView::*purchase)() = &UIPopBuyEventPassView::OnButtonPurchase;
    platform::Button* buy = ButtonOn<UIPopBuyEventPassView, purchase>(view, t, "BtnPurchase", "", EVENT_POPUP_CENTRE,
                                                                      {0.0f, -200.0f}, {600.0f, 140.0f});
    Transform* bt = buy->gameObject()->transform();
    view->txtPricePremium = Field(bt, "Price", {0.0f, 0.0f}, {560.0f, 110.0f}, 44.0f);
    // This object draws nothing; it gives the toggler something to show in the pressable state.
    // The shade is created after the price, so it dims the price along with the button.
    GameObject* pressable = Stretch(Ui("Pressable", bt));
    GameObject* greyed = Stretch(Ui("Greyed", bt));
    (void)Picture(greyed, "UI/Popup_Shade");
    view->togglePurchaseButton = Shows(bt, "PurchaseToggler", pressable, greyed);
    CloseButton(view, {0.0f, -500.0f});
}

// The guide's text changes with the event, so it is a plain field kept in the view rather than a
// localised label.
void BuildEventGuide(GameObject& root) {
    PopupBack(root, {900.0f, 900.0f});
    auto* view = root.AddComponent<UIPopEventGuideView>();
    view->txtDecs = Field(root.transform(), "Decs", {0.0f, 80.0f}, {800.0f, 600.0f}, 36.0f);
    CloseButton(view, {0.0f, -370.0f});
}

// A reward: background by track, icon, name, count, and its lock, done and grey looks over it, on a body of the
// slot's size.
UISlotEventReward* RewardSlot(GameObject& object) {
    // The component goes on the object passed in, while the pictures go on a body with its own
    // fixed size, so a parent that resizes the object does not stretch the slot. The width comes
    // from the entrance view's constant, which keeps its row and this template in agreement.
    auto* slot = object.AddComponent<UISlotEventReward>();
    GameObject* body = Place(Ui("Body", object.transform()), EVENT_POPUP_CENTRE, {0.0f, 0.0f},
                             {UIPopEventEntranceView::SLOT_WIDTH, 260.0f});
    Transform* t = body->transform();
    // The first entry is also the sprite set on the next line, so a slot that has not been given a
    // track already looks like track 0.
    slot->bgs = {"UI/MsgBox_ItemIcon", "UI/TopBar_Counter"};
    slot->bg = Picture(body, "UI/MsgBox_ItemIcon");
    auto* button = body->AddComponent<platform::Button>();
    // The background has to exist before this line, as the button tints that picture when pressed.
    button->targetGraphic(slot->bg.get());
    (void)button->onClick().AddListener([self = platform::WeakRef<UISlotEventReward>(slot)] {
        if (UISlotEventReward* s = self.get()) s->OnBtnBody();
    });
    GameObject* icon = Place(Ui("Icon", t), EVENT_POPUP_CENTRE, {0.0f, 0.0f}, {120.0f, 120.0f});
    // The image has no sprite yet; the slot sets one when it receives its reward.
    slot->iconReward = icon->AddComponent<platform::Image>();
    // A long name wraps onto a second line over the icon and keeps its size; the count keeps to one line below
    // it, shrinking when long.
    slot->txtName = Field(t, "Name", {0.0f, 96.0f}, {170.0f, 60.0f}, 22.0f);
    slot->txtCount = Field(t, "Count", {0.0f, -88.0f}, {136.0f, 40.0f}, 30.0f);
    // Shrinking is a property of the label component, so the text object is asked for one, and
    // without it the count keeps its fixed size.
    if (auto* label = slot->txtCount->gameObject()->GetComponent<platform::Label>()) label->shrinkToFit(true);
    // The lock keeps to the foot's corner, clear of the name and the count.
    GameObject* lock = Place(Ui("Lock", t), EVENT_POPUP_CENTRE, {78.0f, -100.0f}, {40.0f, 40.0f});
    (void)Picture(lock, "UI/Screen_Lock");
    GameObject* open = Stretch(Ui("Open", t));
    // On shows the empty "Open" object, which amounts to showing no lock; off shows the lock.
    slot->unlockToggler = Shows(t, "UnlockToggler", open, lock);
    // A collected reward is dimmed with its mark across it, so the mark never sits on the bare icon. The dimming
    // layers take the background's sprite, so an oval slot is dimmed as an oval.
    GameObject* done = Stretch(Ui("Done", t));
    platform::Image* doneShade = Picture(done, "UI/MsgBox_ItemIcon");
    doneShade->color(platform::Color(0.0f, 0.0f, 0.0f, 0.6f));
    // Shades are collected here so that the slot can give them the background's sprite when the
    // track changes. A new dimming layer has to be added too, or it would keep the first track's
    // shape.
    slot->bgShades.emplace_back(doneShade);
    // The mark reads on a band of its own across the middle rather than on the picture's colours, inside the oval.
    GameObject* band = Place(Ui("DoneBand", done->transform()), EVENT_POPUP_CENTRE, {0.0f, 0.0f}, {180.0f, 50.0f});
    // The band darkens what the shade has already dimmed: with ordinary alpha blending 0.4 of the
    // colour is left after the shade and 0.4 * 0.25 = 0.1 after the band, which is why the mark
    // stays readable on bright icons.
    band->AddComponent<platform::Image>()->color(platform::Color(0.0f, 0.0f, 0.0f, 0.75f));
    platform::Label* doneMark = LocalText("DoneText", band->transform(), "Lo_UI_Owned");
    doneMark->fontSize(30.0f);
    doneMark->shrinkToFit(true);
    (void)Stretch(doneMark->gameObject());
    // With a single object the toggler simply shows or hides it, so the shade, band and mark
    // appear together as children of "Done".
    slot->doneToggler = Shows(t, "DoneToggler", done);
    GameObject* grey = Stretch(Ui("Grey", t));
    platform::Image* greyShade = Picture(grey, "UI/MsgBox_ItemIcon");
    greyShade->color(platform::Color(0.0f, 0.0f, 0.0f, 0.45f));
    slot->bgShades.emplace_back(greyShade);
    GameObject* plain = Stretch(Ui("Plain", t));
    // Mind the direction: the plain look is the on side and the grey one the off side, so
    // switching this toggler on removes the grey.
    slot->grayToggler = Shows(t, "GrayToggler", plain, grey);
    return slot;
}

void BuildEventRewardRow(GameObject& root) { (void)RewardSlot(root); }

// One level of the pass: its number in the middle, with the normal reward 250 to the left and the
// premium reward 250 to the right. Both halves are full reward slots with their own click, lock
// and done states.
void BuildEventPassRow(GameObject& root) {
    auto* row = root.AddComponent<UISlotEventPass>();
    Transform* t = Place(Ui("Body", root.transform()), EVENT_POPUP_CENTRE, {0.0f, 0.0f}, {900.0f, 300.0f})->transform();
    row->txtNo = Field(t, "No", {0.0f, 0.0f}, {120.0f, 80.0f}, 48.0f);
    for (const bool premium : {false, true}) {
        GameObject* object = Place(Ui(premium ? "Premium" : "Normal", t), EVENT_POPUP_CENTRE,
                                   {premium ? 250.0f : -250.0f, 0.0f}, {200.0f, 260.0f});
        UISlotEventReward* slot = RewardSlot(*object);
        (premium ? row->premium : row->normal) = slot;
    }
}

void BuildEventRankRow(GameObject& root) {
    auto* row = root.AddComponent<UISlotEventRank>();
    GameObject* body =
        Place(Ui("Body", root.transform()), EVENT_POPUP_CENTRE, {0.0f, 0.0f}, {900.0f, UISlotEventRank::OTHER_HEIGHT});
    // The row resizes through the body's rectangle. The background is stretched over the body, so
    // it follows a new height without further work.
    row->layoutElem = Rect(body);
    Transform* t = body->transform();
    // Four entries, with the plain look first, so positions are one ahead of WORLD_BACKGROUNDS:
    // galaxy is 2 here and 1 there. The box list below has the same length, so an index valid for
    // one is valid for the other.
    row->spBgs = {"UI/TopBar_Counter", "UI/TopBar_GoldMine", "UI/TopBar_Galaxy", "UI/TopBar_DiamondMine"};
    row->spRewardBoxBgs = {"UI/TopBar_Counter", "UI/MsgBox_ItemIcon", "UI/MsgBox_ItemIcon", "UI/MsgBox_ItemIcon"};
    row->bg = Picture(Stretch(Ui("Bg", t)), "UI/MsgBox_Panel");
    row->txtRank = Field(t, "Rank", {-300.0f, 0.0f}, {260.0f, 70.0f}, 36.0f);
    // The first box covers x -30 to 150 and the second 190 to 370, clear of the rank text, which
    // ends at -170. Frame, icon and amount are stored as a set for each box.
    for (const bool second : {false, true}) {
        const float x = second ? 280.0f : 60.0f;
        GameObject* box =
            Place(Ui(second ? "RewardBox_02" : "RewardBox_01", t), EVENT_POPUP_CENTRE, {x, 0.0f}, {180.0f, 130.0f});
        platform::Image* frame = Picture(box, "UI/MsgBox_ItemIcon");
        GameObject* icon = Place(Ui("Icon", box->transform()), EVENT_POPUP_CENTRE, {0.0f, 15.0f}, {90.0f, 90.0f});
        UI::UIText* amount = Field(box->transform(), "Amount", {0.0f, -45.0f}, {170.0f, 40.0f}, 26.0f);
        (second ? row->rewardBox_02 : row->rewardBox_01) = frame;
        (second ? row->rewardIcon_02 : row->rewardIcon_01) = icon->AddComponent<platform::Image>();
        (second ? row->rewardAmount_02 : row->rewardAmount_01) = amount;
    }
    GameObject* mine = Stretch(Ui("Mine", t));
    // These lines are 50 high and sit 110 above and below the centre, so they reach 135 from it:
    // the body must be at least 270 high to contain them.
    row->txtNextInfo = Field(mine->transform(), "NextInfo", {0.0f, 110.0f}, {860.0f, 50.0f}, 30.0f);
    row->currentRank = Field(mine->transform(), "CurrentRank", {-220.0f, -110.0f}, {400.0f, 50.0f}, 30.0f);
    row->currentPoint = Field(mine->transform(), "CurrentPoint", {220.0f, -110.0f}, {400.0f, 50.0f}, 30.0f);
    // The extra lines hang from one stretched object, so a single toggler shows them for the
    // player's own row and hides them elsewhere.
    row->toggleMe = Shows(t, "ToggleMe", mine);
}

// The click handler is named through UISlotLevelPass although the component is a UISlotLvPass, so
// the row must remain convertible to that type. The receive button and the received mark share one
// rectangle, and the row's look has to show one of them at a time.
void BuildLvPassRow(GameObject& root) {
    auto* row = root.AddComponent<UISlotLvPass>();
    Transform* t = Place(Ui("Body", root.transform()), EVENT_POPUP_CENTRE, {0.0f, 0.0f}, {900.0f, 200.0f})->transform();
    (void)Picture(Stretch(Ui("Bg", t)), "UI/MsgBox_Panel");
    // Laid out as the rush pass row: the reward in its box, the bar with its count, and the receive button or the
    // received mark as the row's state says.
    (void)Picture(Place(Ui("RewardBox", t), EVENT_POPUP_CENTRE, {-340.0f, 0.0f}, {180.0f, 170.0f}),
                  "UI/MsgBox_ItemIcon");
    row->imgReward = Place(Ui("RewardIcon", t), EVENT_POPUP_CENTRE, {-340.0f, 20.0f}, {100.0f, 100.0f})
                         ->AddComponent<platform::Image>();
    row->txtGemAmount = Field(t, "GemAmount", {-340.0f, -55.0f}, {180.0f, 50.0f}, 32.0f);
    row->txtConditionGuide = Field(t, "ConditionGuide", {0.0f, 50.0f}, {440.0f, 60.0f}, 30.0f);
    // The middle column fits without overlap: the guide text covers y 20 to 80, the bar -24 to 4
    // and the count -85 to -35.
    row->sliderProgress = GaugeBar(
        Place(Ui("Slider", t), EVENT_POPUP_CENTRE, {0.0f, -10.0f}, {440.0f, 28.0f}));
    row->txtProgress = Field(t, "Progress", {0.0f, -60.0f}, {440.0f, 50.0f}, 28.0f);
    (void)ButtonOn<UISlotLevelPass, &UISlotLevelPass::OnBtnReceiveReward>(
        row, t, "BtnReceive", "Lo_UI_Receive", EVENT_POPUP_CENTRE, {330.0f, 0.0f}, {200.0f, 100.0f});
    (void)Caption(t, "Received", "Lo_GoldRushPass_Received", {330.0f, 0.0f}, {200.0f, 100.0f}, 34.0f);
    // The dot is centred near the receive button's upper right corner, which lies at {430, 50}.
    row->uiNoti = Dot(t, {420.0f, 40.0f}, 34.0f);
    auto* looks = root.AddComponent<platform::Animator>();
    // The controller comes from the rush pass popup's templates, asked for under this row's
    // registered name. The animator sits on the root, above the body, so it can reach the parts
    // below it.
    looks->runtimeAnimatorController(GoldRushPopupTemplates::PassRowLooks("UISlotLvPass"));
    row->anim = looks;
}

}  // namespace

// Builds the bar under the given parent and returns its component, with its texts still to be
// filled by the caller's view or the bar itself. The name field ends at x 350 and the info button
// starts at 360, so widening the name would run into the button.
UIEventTopBar* EventPopupTemplates::TopBar(Transform* parent, Vector2 offset) {
    GameObject* object = Place(Ui("UIEventTopBar", parent), EVENT_POPUP_CENTRE, offset, {900.0f, 220.0f});
    auto* bar = object->AddComponent<UIEventTopBar>();
    bar->bgs = WORLD_BACKGROUNDS;
    bar->bg = Picture(Stretch(Ui("Bg", object->transform())), WORLD_BACKGROUNDS.front().c_str());
    Transform* t = object->transform();
    bar->txtEventName = Field(t, "EventName", {0.0f, 50.0f}, {700.0f, 80.0f}, 52.0f);
    GameObject* timeLine = Stretch(Ui("TimeLine", t));
    bar->txtLeftTime = Field(timeLine->transform(), "LeftTime", {0.0f, -50.0f}, {760.0f, 64.0f}, 36.0f);
    GameObject* progressLine = Stretch(Ui("ProgressLine", t));
    bar->txtEventProgress = Field(progressLine->transform(), "EventProgress", {0.0f, -50.0f}, {760.0f, 64.0f}, 36.0f);
    // The time line and the progress line lie in the same place, so one toggler swaps them: on for
    // the time left, off for the progress.
    bar->timeToggler = Shows(t, "TimeToggler", timeLine, progressLine);
    platform::Button* info = ButtonOn<UIEventTopBar, &UIEventTopBar::OnBtnInfo>(
        bar, t, "BtnInfo", "", EVENT_POPUP_CENTRE, {400.0f, 50.0f}, {80.0f, 80.0f});
    (void)Picture(Stretch(Ui("Icon", info->transform())), "UI/Icon_Info");
    return bar;
}

// Rows are looked up by these strings, so renaming one means changing its users too;
// "UISlotLvPass" is also the name passed to PassRowLooks.
void EventPopupTemplates::Register() {
    Popup<UIPopEventEntranceParam>(&BuildEntrance);
    Popup<UIPopBuyEventPassParam>(&BuildBuyEventPass);
    Popup<UIPopEventGuideParam>(&BuildEventGuide);
    Row("UISlotEventReward", &BuildEventRewardRow);
    Row("UISlotEventPass", &BuildEventPassRow);
    Row("UISlotEventRank", &BuildEventRankRow);
    Row("UISlotLvPass", &BuildLvPassRow);
}
