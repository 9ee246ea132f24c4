/*
 * Builds the object trees of the gold rush's popups and of the rush pass row, binding each view's
 * fields to the widgets as they are made. Register only passes on the builders' addresses, so
 * nothing is built there. The builders and the two animation functions are tied together by object
 * names: ResultClip and PassRowLooks reach their targets by paths such as "Body/Best" and
 * "Body/Slider". A child renamed or moved in a builder must be changed in those paths too, or its
 * curves no longer find it.
 */
#include "modes/GoldRushPopupTemplates.h"

#include <string>
#include <vector>

#include "modes/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animation.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "ui/rush/UIPopGoldRushResultParam.h"
#include "ui/rush/UIPopGoldRushResultView.h"
#include "ui/rush/UIPopPurchaseRushCardParam.h"
#include "ui/rush/UIPopPurchaseRushCardView.h"
#include "ui/rush/UIPopRushPassParam.h"
#include "ui/rush/UIPopRushPassView.h"
#include "ui/rush/UISlotRushPass.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/widget/UINoti.h"
#include "world/AnimationPlayer.h"

namespace {

using namespace TemplateParts;
using platform::AnimationClip;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

// As the anchor of the parts placed here, it makes offsets count from the parent's middle with y
// upwards. In the 1200 high result panel the title at y 500 is near the top and the button at -460
// near the foot.
constexpr Vector2 GOLD_RUSH_POPUP_CENTRE = {0.5f, 0.5f};
constexpr const char* HAMMER_ICON = "Sprites/Icon_Currency_GoldHammer";
constexpr const char* CARD_ICON = "Sprites/Icon_Currency_RushCard";
constexpr const char* GEM_ICON = "Sprites/Icon_Currency_Gem";

// Returns the image so that a caller can keep it, as the result popup does for the fly-in's start
// and the card popup for graying.
platform::Image* Icon(Transform* parent, const char* name, const char* sprite, Vector2 offset, Vector2 size) {
    return Picture(Place(Ui(name, parent), GOLD_RUSH_POPUP_CENTRE, offset, size), sprite);
}

// A bar over the whole of its object whose fill follows its value.
platform::Slider* Bar(GameObject* object) {
    return GaugeBar(object);
}

// Held at the scale it is given: 0 hides a part of the row, 1 shows it.
void Scale(AnimationClip& clip, const std::string& path, float value) {
    // A single key at time 0 leaves nothing to move between, so the value holds for as long as the
    // clip plays. The object's active flag is not touched: a part at scale 0 is out of sight but
    // still active.
    clip.SetCurve(path, AnimationClip::Property::LocalScaleX, {{0.0f, value}});
    clip.SetCurve(path, AnimationClip::Property::LocalScaleY, {{0.0f, value}});
}

void BuildResult(GameObject& root) {
    UIPopGoldRushResultView::RegisterMessages();
    PopupBack(root, {960.0f, 1200.0f});
    auto* view = root.AddComponent<UIPopGoldRushResultView>();
    // Everything but the back hangs under this child, so ResultClip can scale the content as one.
    // It has the back's size and centre, which keeps the two together while they spring open.
    GameObject* body = Place(Ui("Body", root.transform()), GOLD_RUSH_POPUP_CENTRE, {0.0f, 0.0f}, {960.0f, 1200.0f});
    Transform* t = body->transform();
    (void)Caption(t, "Title", "Lo_GoldRushResult_Title", {0.0f, 500.0f}, {880.0f, 100.0f}, 60.0f);

    // The best level from before this battle beside the level it reached.
    (void)Picture(Place(Ui("BestBox", t), GOLD_RUSH_POPUP_CENTRE, {-220.0f, 230.0f}, {380.0f, 300.0f}), "UI/MsgBox_Panel");
    (void)Caption(t, "BestLabel", "Lo_GoldRushResult_Best", {-220.0f, 330.0f}, {360.0f, 60.0f}, 36.0f);
    // The two boxes mirror each other at x -220 and 220. Each is 380 wide, so the left one ends at
    // -30 and the right one starts at 30, a gap of 60.
    view->txtHight = Field(t, "Hight", {-220.0f, 200.0f}, {360.0f, 150.0f}, 96.0f);
    (void)Picture(Place(Ui("CurBox", t), GOLD_RUSH_POPUP_CENTRE, {220.0f, 230.0f}, {380.0f, 300.0f}), "UI/MsgBox_Panel");
    (void)Caption(t, "CurLabel", "Lo_GoldRushResult_Cur", {220.0f, 330.0f}, {360.0f, 60.0f}, 36.0f);
    view->txtCur = Field(t, "Cur", {220.0f, 200.0f}, {360.0f, 150.0f}, 96.0f);

    // Has to stay a direct child of Body under this name, because ResultClip scales "Body/Best".
    GameObject* best = Place(Ui("Best", t), GOLD_RUSH_POPUP_CENTRE, {0.0f, 0.0f}, {880.0f, 110.0f});
    (void)Icon(best->transform(), "Crown", "UI/GoldRush_Best", {-290.0f, 0.0f}, {100.0f, 100.0f});
    (void)Caption(best->transform(), "Text", "Lo_BestRecord", {60.0f, 0.0f}, {580.0f, 100.0f}, 48.0f);
    // Hidden from the start. The clip's curve only scales the mark and does not activate it; that
    // is left to the OnActivateBest event.
    best->SetActive(false);
    view->imgBest = best;

    // The hammers of the battle; the fly-in starts from their icon.
    (void)Picture(Place(Ui("HammerBox", t), GOLD_RUSH_POPUP_CENTRE, {0.0f, -210.0f}, {600.0f, 200.0f}), "UI/MsgBox_Panel");
    // ResultClip tilts this icon through the path "Body/Hammer". The count beside it is a separate
    // object, so it does not tilt along.
    platform::Image* hammer = Icon(t, "Hammer", HAMMER_ICON, {-150.0f, -210.0f}, {150.0f, 150.0f});
    view->hammerTr = hammer->transform();
    view->txtHammer = Field(t, "HammerCount", {90.0f, -210.0f}, {300.0f, 130.0f}, 80.0f);

    (void)ButtonOn<UIPopGoldRushResultView, &UIPopGoldRushResultView::OnBtnClick>(
        view, t, "BtnReceive", "Lo_UI_Receive", GOLD_RUSH_POPUP_CENTRE, {0.0f, -460.0f}, {440.0f, 130.0f});

    auto* clips = root.AddComponent<platform::Animation>();
    // The clip goes to the Animation, the Animation to the player and the player to the view, so
    // the view reaches the clip only through its player.
    clips->clip(GoldRushPopupTemplates::ResultClip());
    auto* player = root.AddComponent<AnimationPlayer>();
    player->anim(clips);
    view->anim = player;
}

void BuildRushPass(GameObject& root) {
    PopupBack(root, {1040.0f, 1400.0f});
    auto* view = root.AddComponent<UIPopRushPassView>();
    Transform* t = root.transform();
    (void)Caption(t, "Title", "Lo_GoldRushPass_1", {0.0f, 610.0f}, {960.0f, 90.0f}, 54.0f);
    view->txtValue = Field(t, "Value", {0.0f, 520.0f}, {960.0f, 70.0f}, 40.0f);

    // The rows scroll inside their own window.
    view->holder = ScrollingRows(t, "List", {0.0f, 20.0f}, {940.0f, 880.0f}, {900.0f, 200.0f}, 14.0f);

    // The buy button until the pass is owned, then the owned mark.
    GameObject* owned = Stretch(Ui("Owned", t));
    (void)Caption(owned->transform(), "Text", "Lo_LevelPass_4", {0.0f, -500.0f}, {440.0f, 110.0f}, 48.0f);
    // Owned and Offer both stretch over the popup, so offsets inside them count as if from the
    // popup itself. Their contents share the spot at y -500 and would overlap if both were shown.
    GameObject* offer = Stretch(Ui("Offer", t));
    // The caption is empty because the price field, added on top as a child, takes its place.
    platform::Button* buy = ButtonOn<UIPopRushPassView, &UIPopRushPassView::OnBtnPurchase>(
        view, offer->transform(), "BtnPurchase", "", GOLD_RUSH_POPUP_CENTRE, {0.0f, -500.0f}, {440.0f, 120.0f});
    view->txtPrice = Field(buy->transform(), "Price", {0.0f, 0.0f}, {420.0f, 100.0f}, 46.0f);
    view->togglePurchase = Shows(t, "TogglePurchase", owned, offer);
    CloseButton(view, {0.0f, -630.0f});
}

// The row's three looks: the receive button only while receivable, the received mark once received.

void BuildRushPassRow(GameObject& root) {
    // The row is also used as a UISlotLevelPass: the receive handler, the states and the trigger
    // names below come from that type.
    auto* row = root.AddComponent<UISlotRushPass>();
    // PassRowLooks looks for BtnReceive, Received, Slider and Progress directly under "Body", so
    // this level and those four names are fixed. BtnReceive and Received fill the same rectangle
    // at x 330; the state's scales decide which one is seen.
    Transform* t = Place(Ui("Body", root.transform()), GOLD_RUSH_POPUP_CENTRE, {0.0f, 0.0f}, {900.0f, 200.0f})->transform();
    (void)Picture(Stretch(Ui("Bg", t)), "UI/MsgBox_Panel");
    (void)Picture(Place(Ui("RewardBox", t), GOLD_RUSH_POPUP_CENTRE, {-340.0f, 0.0f}, {180.0f, 170.0f}), "UI/MsgBox_ItemIcon");
    // Added without a sprite: only the box behind it has a fixed picture.
    row->imgReward = Place(Ui("RewardIcon", t), GOLD_RUSH_POPUP_CENTRE, {-340.0f, 20.0f}, {100.0f, 100.0f})->AddComponent<platform::Image>();
    row->txtGemAmount = Field(t, "GemAmount", {-340.0f, -55.0f}, {180.0f, 50.0f}, 32.0f);
    row->txtConditionGuide = Field(t, "ConditionGuide", {0.0f, 50.0f}, {440.0f, 60.0f}, 30.0f);
    row->sliderProgress = Bar(Place(Ui("Slider", t), GOLD_RUSH_POPUP_CENTRE, {0.0f, -10.0f}, {440.0f, 28.0f}));
    row->txtProgress = Field(t, "Progress", {0.0f, -60.0f}, {440.0f, 50.0f}, 28.0f);
    (void)ButtonOn<UISlotLevelPass, &UISlotLevelPass::OnBtnReceiveReward>(row, t, "BtnReceive", "Lo_UI_Receive", GOLD_RUSH_POPUP_CENTRE,
                                                                       {330.0f, 0.0f}, {200.0f, 100.0f});
    (void)Caption(t, "Received", "Lo_GoldRushPass_Received", {330.0f, 0.0f}, {200.0f, 100.0f}, 34.0f);
    // Sits on the receive button's upper right corner: the button spans x 230 to 430 and y -50 to
    // 50. It is a child of Body and not of the button, so scaling the button to 0 does not hide
    // it.
    row->uiNoti = Dot(t, {420.0f, 40.0f}, 34.0f);
    auto* looks = root.AddComponent<platform::Animator>();
    looks->runtimeAnimatorController(GoldRushPopupTemplates::PassRowLooks("UISlotRushPass"));
    row->anim = looks;
}

void BuildRushCard(GameObject& root) {
    PopupBack(root, {900.0f, 900.0f});
    auto* view = root.AddComponent<UIPopPurchaseRushCardView>();
    Transform* t = root.transform();
    (void)Caption(t, "Title", "Lo_Shop_RushCard", {0.0f, 350.0f}, {820.0f, 90.0f}, 56.0f);
    (void)Picture(Place(Ui("CardBox", t), GOLD_RUSH_POPUP_CENTRE, {0.0f, 130.0f}, {300.0f, 260.0f}), "UI/MsgBox_ItemIcon");
    (void)Icon(t, "Card", CARD_ICON, {0.0f, 150.0f}, {180.0f, 180.0f});
    (void)Field(t, "CardAmount", {0.0f, 40.0f}, {280.0f, 50.0f}, 36.0f)->SetText("x1");
    view->txtBuyableCount = Field(t, "BuyableCount", {0.0f, -80.0f}, {820.0f, 60.0f}, 38.0f);

    platform::Button* buy = ButtonOn<UIPopPurchaseRushCardView, &UIPopPurchaseRushCardView::OnBtnPurchase>(
        view, t, "BtnPurchase", "", GOLD_RUSH_POPUP_CENTRE, {0.0f, -220.0f}, {400.0f, 120.0f});
    platform::Image* gem = Icon(buy->transform(), "Gem", GEM_ICON, {-90.0f, 0.0f}, {80.0f, 80.0f});
    view->txtCost = Field(buy->transform(), "Cost", {40.0f, 0.0f}, {200.0f, 100.0f}, 48.0f);
    auto* gray = buy->gameObject()->AddComponent<UI::GrayToggler>();
    // Comes before the lists are filled, so it cannot disturb the entries added below.
    gray->Reset();
    gray->buttons.emplace_back(buy);
    gray->texts.emplace_back(view->txtCost.get());
    gray->images.emplace_back(gem);
    // Takes the images on the button's own object. The gem sits on a child object, which is why it
    // is added by itself above.
    for (platform::Image* image : buy->gameObject()->GetComponents<platform::Image>()) gray->images.emplace_back(image);
    view->grayToggler = gray;
    CloseButton(view, {0.0f, -370.0f});
}

}  // namespace

// Makes a new clip on each call. The order in time is: panel until 0.3, best mark from 0.45 to
// 0.6, hammer from 0.7 to 1.2.
std::shared_ptr<const platform::AnimationClip> GoldRushPopupTemplates::ResultClip() {
    auto clip = std::make_shared<AnimationClip>(RESULT_CLIP);
    // Back and content get identical keys; different ones would make the content slide against its
    // panel while opening.
    for (const char* path : {"Panel", "Body"}) {
        // Grows from 60% past full size to 106% at 0.18, then settles at 100% at 0.3.
        clip->SetCurve(path, AnimationClip::Property::LocalScaleX, {{0.0f, 0.6f}, {0.18f, 1.06f}, {0.3f, 1.0f}});
        clip->SetCurve(path, AnimationClip::Property::LocalScaleY, {{0.0f, 0.6f}, {0.18f, 1.06f}, {0.3f, 1.0f}});
    }
    clip->SetCurve("Body/Best", AnimationClip::Property::LocalScaleX, {{0.45f, 1.6f}, {0.6f, 1.0f}});
    clip->SetCurve("Body/Best", AnimationClip::Property::LocalScaleY, {{0.45f, 1.6f}, {0.6f, 1.0f}});
    // Fires at the time of the mark's first scale key, so the mark appears just as it starts to
    // shrink from 1.6 to 1. Move the event and the keys together.
    clip->AddEvent({0.45f, "OnActivateBest", "", true});
    // Shares its time with the hammer's first tilt key and comes 0.1 after the best mark has
    // settled.
    clip->AddEvent({0.7f, "OnCountingHammer", "", true});
    clip->SetCurve("Body/Hammer", AnimationClip::Property::LocalEulerZ, {{0.7f, 0.0f}, {0.85f, -20.0f}, {1.2f, 0.0f}});
    return clip;
}

// The name only labels the controller; the states are the same for every caller. Each call makes
// its own controller and clips.
std::shared_ptr<const platform::AnimatorController> GoldRushPopupTemplates::PassRowLooks(const char* name) {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->name = name;
    for (const UISlotLevelPass::State state :
         {UISlotLevelPass::State::Progress, UISlotLevelPass::State::Recvable, UISlotLevelPass::State::Complete}) {
        // One string serves as clip name, state name, transition target and trigger, so setting
        // TriggerName(state) leads to that state's look.
        const std::string trigger = UISlotLevelPass::TriggerName(state);
        auto clip = std::make_shared<AnimationClip>(trigger);
        // Every clip writes all four parts, so nothing is left over from the state before.
        // Progress gives 0, 0, 1, 1 for button, mark, bar and count; Recvable gives 1, 0, 1, 1;
        // Complete gives 0, 1, 0, 0.
        Scale(*clip, "Body/BtnReceive", state == UISlotLevelPass::State::Recvable ? 1.0f : 0.0f);
        Scale(*clip, "Body/Received", state == UISlotLevelPass::State::Complete ? 1.0f : 0.0f);
        Scale(*clip, "Body/Slider", state == UISlotLevelPass::State::Complete ? 0.0f : 1.0f);
        Scale(*clip, "Body/Progress", state == UISlotLevelPass::State::Complete ? 0.0f : 1.0f);
        controller->states.push_back({trigger, 0.1f, false, 1.0f, clip});
        // No source state is named, so there is one transition per state instead of one for each
        // pair.
        controller->transitions.push_back({"", trigger, trigger});
    }
    return controller;
}

void GoldRushPopupTemplates::Register() {
    Popup<UIPopGoldRushResultParam>(&BuildResult);
    Popup<UIPopRushPassParam>(&BuildRushPass);
    Popup<UIPopPurchaseRushCardParam>(&BuildRushCard);
    // The row goes by name and not by a parameter type; the string is the same one its builder
    // gives the controller.
    Row("UISlotRushPass", &BuildRushPassRow);
}
