/*
 * Builds the object trees of the quest, golden nut factory and offline reward popups and registers
 * each builder under its param type. A builder lays out the panel, adds the view to the root, and
 * then stores each part the view works with in one of its fields; captions that stay fixed are
 * created and not kept. Buttons are bound to the view's methods, and togglers let the view switch
 * whole parts between states. A view field left unset here would leave the view without that part,
 * so fields and layout change together.
 */
#include "modes/EarningPopupTemplates.h"

#include "modes/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "ui/progression/UIPopGoldNutFactoryParam.h"
#include "ui/progression/UIPopGoldNutFactoryView.h"
#include "rules/UIPopOfflineRewardParam.h"
#include "ui/progression/UIPopOfflineRewardView.h"
#include "ui/progression/UIPopQuestInfoParam.h"
#include "ui/progression/UIPopQuestInfoView.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/widget/UINoti.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

// Anchor for nearly everything here: offsets count from the parent's middle, with y growing
// upward. On a panel 1000 high the visible range is therefore -500 to 500.
constexpr Vector2 CENTRE = {0.5f, 0.5f};

// A caption of the key, centred at `offset`.
void Heading(Transform* parent, const char* name, const char* key, Vector2 offset, Vector2 size, float fontSize) {
    // The label is not returned, so use this for text fixed by its key; text the view changes goes
    // through Field.
    platform::Label* label = LocalText(name, parent, key);
    Place(label->gameObject(), CENTRE, offset, size);
    label->fontSize(fontSize);
}

// With a null sprite the image is added bare, and the caller keeps the pointer so that a sprite
// can be set later.
platform::Image* Icon(Transform* parent, const char* name, Vector2 offset, Vector2 size, const char* sprite = nullptr) {
    GameObject* object = Place(Ui(name, parent), CENTRE, offset, size);
    return sprite != nullptr ? Picture(object, sprite) : object->AddComponent<platform::Image>();
}

// A bar whose fill follows its value; the fill image is answered too.
platform::Slider* Bar(Transform* parent, Vector2 offset, Vector2 size, platform::Image** fillImage = nullptr) {
    // A caller that has no use for the fill image leaves fillImage null, as the offline reward
    // popup does.
    return GaugeBar(Place(Ui("Slider", parent), CENTRE, offset, size), fillImage);
}
// Click is a template argument, so the handler is a member of T fixed at compile time, and target
// has to be the view that owns it. The anchor is always the parent's centre.
template <class T, auto Click>
platform::Button* Tap(T* target, Transform* parent, const char* name, const char* caption, Vector2 offset,
                      Vector2 size) {
    return ButtonOn<T, Click>(target, parent, name, caption, CENTRE, offset, size);
}

void BuildQuestInfo(GameObject& root) {
    // The panel spans x from -450 to 450 and y from -500 to 500; the offsets below stay inside
    // that.
    PopupBack(root, {900.0f, 1000.0f});
    auto* view = root.AddComponent<UIPopQuestInfoView>();
    Transform* t = root.transform();
    Heading(t, "Title", "Lo_UI_QuestInfo", {0.0f, 420.0f}, {800.0f, 70.0f}, 50.0f);
    view->imgIcon = Icon(t, "QuestIcon", {-300.0f, 230.0f}, {170.0f, 170.0f});
    view->txtInfo = Field(t, "Info", {90.0f, 270.0f}, {520.0f, 110.0f}, 38.0f);
    // Bar writes the fill image through this pointer, so the view gets both the slider and its
    // fill from one call.
    platform::Image* fill = nullptr;
    view->slider = Bar(t, {90.0f, 170.0f}, {520.0f, 44.0f}, &fill);
    view->imgFill = fill;
    // The count has the bar's own offset and is 40 high against 44, so it reads as text on the
    // bar.
    view->txtCount = Field(t, "Count", {90.0f, 170.0f}, {520.0f, 40.0f}, 30.0f);

    Heading(t, "RewardCaption", "Lo_UI_Reward", {0.0f, 60.0f}, {600.0f, 50.0f}, 36.0f);
    view->imgRewardIcon = Icon(t, "RewardIcon", {-100.0f, -30.0f}, {100.0f, 100.0f});
    view->txtRewardCount = Field(t, "RewardCount", {80.0f, -30.0f}, {240.0f, 60.0f}, 40.0f);

    // The buttons: receive once complete, else the Go button where the quest has a place to lead to.
    GameObject* group = Stretch(Ui("Buttons", t));
    // The toggler hangs under the popup root, outside the group it switches, so hiding the group
    // does not deactivate the toggler with it.
    view->btnGroup = Shows(t, "BtnGroup", group);
    Transform* g = group->transform();
    platform::Button* receive = Tap<UIPopQuestInfoView, &UIPopQuestInfoView::OnBtnReceiveQuestReward>(
        view, g, "BtnReceive", "Lo_UI_Receive", {0.0f, -170.0f}, {420.0f, 110.0f});
    view->button = receive->gameObject()->transform();
    // Receive and Go take the same offset and size, so the view should have at most one of these
    // two togglers on at a time.
    view->btnRcvToggler = Shows(g, "RcvToggler", receive->gameObject());
    platform::Button* quick = Tap<UIPopQuestInfoView, &UIPopQuestInfoView::OnBtnQuickMove>(
        view, g, "BtnQuick", "Lo_UI_Go", {0.0f, -170.0f}, {420.0f, 110.0f});
    view->btnQuickToggler = Shows(g, "QuickToggler", quick->gameObject());

    // The advert's multiplied receive; shown only when the quest offers it.
    platform::Button* advert = Tap<UIPopQuestInfoView, &UIPopQuestInfoView::OnClickAdReward>(
        view, t, "BtnRv", "", {0.0f, -300.0f}, {420.0f, 110.0f});
    // The wording is a field the view can change, 400 by 100 inside the 420 by 110 button. As a
    // child of the button it is hidden and shown with it.
    view->txtRv = Field(advert->gameObject()->transform(), "RvText", {0.0f, 0.0f}, {400.0f, 100.0f}, 38.0f);
    view->btn_Rv = advert->gameObject();
    // Starts hidden, so the view has to switch btn_Rv on for a quest that offers the advert.
    advert->gameObject()->SetActive(false);
    CloseButton(view, {0.0f, -425.0f});
}

void BuildGoldNutFactory(GameObject& root) {
    PopupBack(root, {900.0f, 1300.0f});
    auto* view = root.AddComponent<UIPopGoldNutFactoryView>();
    Transform* t = root.transform();
    Heading(t, "Title", "Lo_Town_GoldNutFactory", {0.0f, 575.0f}, {800.0f, 70.0f}, 50.0f);
    // The two rows under this one compare current and next values in shared columns: the current
    // value covers x from -70 to 150, the arrow 150 to 190 and the next value 190 to 410. Widening
    // one column makes it overlap its neighbour.
    Heading(t, "ProfitLvCaption", "Lo_UI_ProfitLv", {-180.0f, 470.0f}, {400.0f, 56.0f}, 40.0f);
    view->txtProfitLV = Field(t, "ProfitLv", {200.0f, 470.0f}, {200.0f, 60.0f}, 48.0f);
    Heading(t, "ProfitCaption", "Lo_Stat_User_Profit", {-260.0f, 370.0f}, {300.0f, 50.0f}, 34.0f);
    view->txtCurProfitEffectVal = Field(t, "CurProfit", {40.0f, 370.0f}, {220.0f, 50.0f}, 36.0f);
    Place(Text("ProfitArrow", t, ">")->gameObject(), CENTRE, {170.0f, 370.0f}, {40.0f, 50.0f});
    view->txtNextProfitEffecVal = Field(t, "NextProfit", {300.0f, 370.0f}, {220.0f, 50.0f}, 36.0f);
    Heading(t, "DamageCaption", "Lo_UI_TapDamage", {-260.0f, 290.0f}, {300.0f, 50.0f}, 34.0f);
    view->txtMinigameProfitCurVal = Field(t, "CurDamage", {40.0f, 290.0f}, {220.0f, 50.0f}, 36.0f);
    Place(Text("DamageArrow", t, ">")->gameObject(), CENTRE, {170.0f, 290.0f}, {40.0f, 50.0f});
    view->txtMinigameProfitNextVal = Field(t, "NextDamage", {300.0f, 290.0f}, {220.0f, 50.0f}, 36.0f);

    // The golden nuts against the next level's cost, where the won-back nuts fly to.
    platform::Image* nutIcon = Icon(t, "GoldNutIcon", {-150.0f, 180.0f}, {80.0f, 80.0f}, "Sprites/Icon_Currency_GoldNut");
    view->goldenNutCount = Field(t, "GoldNutCount", {40.0f, 180.0f}, {260.0f, 60.0f}, 42.0f);
    // End point of the nuts' flight; the start point is the advert button, stored further down.
    view->goldNutRewardObjectTarget = nutIcon->gameObject()->transform();
    platform::Button* lvUp = Tap<UIPopGoldNutFactoryView, &UIPopGoldNutFactoryView::OnClickBtn>(
        view, t, "BtnLvUp", "Lo_UI_LvUP", {0.0f, 60.0f}, {420.0f, 110.0f});
    auto* gray = lvUp->gameObject()->AddComponent<UI::GrayToggler>();
    // The toggler grays the images in this list, and the button's background is the one added. A
    // button without an Image leaves the list empty instead of adding a null.
    if (auto* picture = lvUp->gameObject()->GetComponent<platform::Image>()) gray->images.emplace_back(picture);
    view->lvUpButtonGrayToggler = gray;
    // The button's corner is at (210, 55), so this offset puts the dot just inside its upper
    // right.
    view->UINoti = Dot(lvUp->gameObject()->transform(), {195.0f, 40.0f});
    view->fxProfitLvUp = lvUp->gameObject()->AddComponent<platform::ParticleSystem>();

    // The missed nuts of earlier mini-games: the advert button, or its cool-down.
    Heading(t, "MissingCaption", "Lo_UI_MissingNut", {0.0f, -90.0f}, {600.0f, 56.0f}, 40.0f);
    // Holds the count, the advert button and the cool-down, so one toggler can swap all three for
    // the plain 0 of the other object.
    GameObject* missing = Stretch(Ui("Missing", t));
    GameObject* none = Place(Ui("NoMissing", t), CENTRE, {0.0f, -180.0f}, {600.0f, 60.0f});
    // None missed: the nut with a plain 0 beside it, so the heading does not stand over a lone icon.
    (void)Icon(none->transform(), "NoneIcon", {-40.0f, 0.0f}, {60.0f, 60.0f}, "Sprites/Icon_Currency_GoldNut");
    (void)Field(none->transform(), "NoneCount", {40.0f, 0.0f}, {80.0f, 60.0f}, 42.0f)->SetText("0");
    view->missingNutToggler = Shows(t, "MissingToggler", missing, none);
    Transform* m = missing->transform();
    // The count stands at the height of the plain 0 in the other state, so the figure keeps its
    // row when the toggler flips.
    view->txtMissingGoldNut = Field(m, "MissingCount", {0.0f, -180.0f}, {400.0f, 60.0f}, 42.0f);
    platform::Button* advert = Tap<UIPopGoldNutFactoryView, &UIPopGoldNutFactoryView::OnBtnAd>(
        view, m, "BtnAd", "Lo_UI_WatchAd", {0.0f, -310.0f}, {420.0f, 110.0f});
    view->goldNutRewardObjectStartFromAd = advert->gameObject()->transform();
    // Same place and size as the advert button, so the remaining time replaces it without moving
    // the layout. It gets a picture but no click handler.
    GameObject* cooling = Place(Ui("CoolTime", m), CENTRE, {0.0f, -310.0f}, {420.0f, 110.0f});
    (void)Picture(cooling, "UI/MsgBox_Button");
    view->txtLeftTime = Field(cooling->transform(), "LeftTime", {0.0f, 0.0f}, {400.0f, 100.0f}, 32.0f);
    // This toggler lives inside the missing group, so it matters while that group is shown; with
    // no nuts missed, both the advert and the cool-down disappear with the group.
    view->btnRVToggler = Shows(m, "RVToggler", advert->gameObject(), cooling);
    CloseButton(view, {0.0f, -570.0f});
}

void BuildOfflineReward(GameObject& root) {
    PopupBack(root, {900.0f, 1150.0f});
    auto* view = root.AddComponent<UIPopOfflineRewardView>();
    Transform* t = root.transform();
    Heading(t, "Title", "Lo_OfflineReward_1", {0.0f, 500.0f}, {800.0f, 70.0f}, 50.0f);
    // The time away is shown above the bar and the longest paid time below it, each in a field of
    // its own.
    view->txtOfflineTerm = Field(t, "OfflineTerm", {0.0f, 410.0f}, {800.0f, 60.0f}, 44.0f);
    view->bar = Bar(t, {0.0f, 330.0f}, {700.0f, 44.0f});
    Heading(t, "MaxTimeCaption", "Lo_OfflineReward_MaxTime", {-170.0f, 255.0f}, {400.0f, 50.0f}, 34.0f);
    view->txtMaxTime = Field(t, "MaxTime", {200.0f, 255.0f}, {300.0f, 50.0f}, 36.0f);
    platform::Button* expand = Tap<UIPopOfflineRewardView, &UIPopOfflineRewardView::OnBtnExpandMaxTime>(
        view, t, "BtnExpand", "Lo_OfflineReward_Expand", {0.0f, 160.0f}, {380.0f, 90.0f});
    // Hides the expand button alone; the bar and the maximum time stay visible.
    view->toggleMaxTime = Shows(t, "MaxTimeToggler", expand->gameObject());

    GameObject* centre = Place(Ui("Center", t), CENTRE, {0.0f, 0.0f}, {150.0f, 150.0f});
    // The icon is stretched over this 150 by 150 square, so the transform kept here is also the
    // middle of the icon.
    view->trfCenter = centre->transform();
    view->rewardIcon = Stretch(Ui("RewardIcon", centre->transform()))->AddComponent<platform::Image>();
    view->txtRewardAmount = Field(t, "RewardAmount", {0.0f, -125.0f}, {800.0f, 80.0f}, 60.0f);

    platform::Button* advert = Tap<UIPopOfflineRewardView, &UIPopOfflineRewardView::OnBtnAdx2>(
        view, t, "BtnAd", "", {0.0f, -270.0f}, {460.0f, 110.0f});
    // Caption and ratio are children of the button and placed from its centre, so they move and
    // hide with it.
    Transform* a = advert->gameObject()->transform();
    Heading(a, "AdCaption", "Lo_UI_Reward", {-60.0f, 0.0f}, {260.0f, 90.0f}, 40.0f);
    view->txtAdRatio = Field(a, "AdRatio", {120.0f, 0.0f}, {120.0f, 90.0f}, 44.0f);
    // Covers the advert button and not the receive button below, so the plain amount can still be
    // taken when no advert is offered.
    view->toggleAdBonusReward = Shows(t, "AdToggler", advert->gameObject());
    // Closing pays the plain amount.
    (void)ButtonOn<UIPopOfflineRewardView, &UIPopOfflineRewardView::OnCloseSelf>(
        view, t, "BtnReceive", "Lo_UI_Receive", CENTRE, {0.0f, -440.0f}, {400.0f, 110.0f});
}

}  // namespace

// The builders are handed over as function pointers and do not run here. A further popup needs its
// own param type and a line in this list.
void EarningPopupTemplates::Register() {
    Popup<UIPopQuestInfoParam>(&BuildQuestInfo);
    Popup<UIPopGoldNutFactoryParam>(&BuildGoldNutFactory);
    Popup<UIPopOfflineRewardParam>(&BuildOfflineReward);
}
