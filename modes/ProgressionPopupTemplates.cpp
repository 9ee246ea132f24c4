/*
 * Builds seven popups in code, from the next-world question to the mini-game's start, play and
 * result screens, and registers each builder under its parameter type. A builder puts the view on
 * the root, makes the parts beneath it and stores in the view's fields those that change later;
 * fixed captions are not stored. Taps run the other way, from a button to a method of the view.
 * The countdown has a loop of its own: the end of an animation clip calls back into the number's
 * component.
 */
#include "modes/ProgressionPopupTemplates.h"

#include <memory>
#include <string>

#include "Tessary/Text/StringEx.h"
#include "modes/TemplateParts.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "ui/lobby/UICountText.h"
#include "ui/lobby/UIMiniGameCounter.h"
#include "ui/lobby/UIPopMiniGamePlayParam.h"
#include "ui/lobby/UIPopMiniGamePlayView.h"
#include "ui/lobby/UIPopMiniGameResultParam.h"
#include "ui/lobby/UIPopMiniGameResultView.h"
#include "ui/lobby/UIPopMiniGameStarterParam.h"
#include "ui/lobby/UIPopMiniGameStarterView.h"
#include "ui/progression/UIPopAskNextWorldParam.h"
#include "ui/progression/UIPopAskNextWorldView.h"
#include "ui/progression/UIPopEndingRewardParam.h"
#include "ui/progression/UIPopEndingRewardView.h"
#include "ui/progression/UIPopNewWorldRewardParam.h"
#include "ui/progression/UIPopNewWorldRewardView.h"
#include "ui/progression/UIPopUserLvUpParam.h"
#include "ui/progression/UIPopUserLvUpView.h"
#include "ui/progression/UISlotWorldReward.h"
#include "ui/text/TMPText.h"
#include "ui/toggler/ActiveToggler.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

constexpr Vector2 PROGRESSION_POPUP_CENTRE = {0.5f, 0.5f};
// How long one number of the countdown takes to appear; its end moves the countdown on.
constexpr float COUNT_APPEAR_SEC = 0.8f;

// A reward: its icon over its amount.
UISlotWorldReward* RewardSlot(Transform* parent, const char* name, Vector2 offset) {
    // The slot comes back with no sprite and no amount; the builders store it in a view field so
    // that both can be filled later. The icon is raised by 40 and the amount lowered by 90 around
    // the slot's middle.
    GameObject* object = Place(Ui(name, parent), PROGRESSION_POPUP_CENTRE, offset, {220.0f, 260.0f});
    auto* slot = object->AddComponent<UISlotWorldReward>();
    slot->icon = Place(Ui("Icon", object->transform()), PROGRESSION_POPUP_CENTRE, {0.0f, 40.0f}, {160.0f, 160.0f})
                     ->AddComponent<platform::Image>();
    slot->txtCount = Field(object->transform(), "Count", {0.0f, -90.0f}, {220.0f, 70.0f}, 40.0f);
    return slot;
}

// A button whose two looks, usable and greyed, follow the toggler over them.
template <class TView, auto Click>
UI::ActiveToggler* ToggledButton(TView* view, const char* name, const char* key, Vector2 offset) {
    // Click is a template argument, so the handler is fixed at compile time and belongs to the
    // view. The button hangs directly under the view's object, whatever panel the builder has
    // made.
    Transform* t = view->gameObject()->transform();
    platform::Button* button =
        ButtonOn<TView, Click>(view, t, name, key, PROGRESSION_POPUP_CENTRE, offset, {520.0f, 130.0f});
    // Nothing is drawn on this object: the button's own picture is the usable look. It exists so
    // that the toggler has a group to select when the grey one is to be hidden.
    GameObject* on = Stretch(Ui("On", button->transform()));
    GameObject* off = Stretch(Ui("Off", button->transform()));
    // The greyed look lies over the button; the tap still reaches the view, which does nothing then.
    off->AddComponent<platform::Image>()->color(platform::Color(0.2f, 0.2f, 0.2f, 0.6f));
    // Without this the grey image, which covers the whole button, would be hit in the button's
    // place.
    off->GetComponent<platform::Image>()->raycastTarget(false);
    // The toggler gets an object of its own beside the two looks, so that switching either of them
    // off does not deactivate the toggler too.
    GameObject* holder = Stretch(Ui(std::string(name) + "Toggler", button->transform()));
    auto* toggler = holder->AddComponent<UI::ActiveToggler>();
    toggler->AddGroup(on);
    toggler->AddGroup(off);
    // Both groups must have been added before one is picked. The button starts out usable, and the
    // view greys it through the returned toggler.
    toggler->exclusive(on);
    toggler->Apply();
    return toggler;
}

void BuildAskNextWorld(GameObject& root) {
    PopupBack(root, {940.0f, 980.0f});
    auto* view = root.AddComponent<UIPopAskNextWorldView>();
    Transform* t = root.transform();
    Caption(t, "Title", "Lo_UI_NextWorld", {0.0f, 400.0f}, {820.0f, 90.0f}, 52.0f);
    Caption(t, "Ask", "Lo_UI_NextWorldAsk", {0.0f, 280.0f}, {820.0f, 140.0f}, 38.0f);
    // The three slots stand 260 apart and are 220 wide, which leaves 40 between neighbours.
    // Together they span 2 * 260 + 220 = 740 of the panel's 940.
    view->rewardMiniGame = RewardSlot(t, "RewardMiniGame", {-260.0f, 20.0f});
    view->rewardWorldEnter_1 = RewardSlot(t, "RewardWorldEnter_1", {0.0f, 20.0f});
    view->rewardWorldEnter_2 = RewardSlot(t, "RewardWorldEnter_2", {260.0f, 20.0f});
    // The toggler changes only the look. OnClickBtnNextWorld is called in either state, so the
    // view has to decide for itself whether the move is allowed.
    view->toggler = ToggledButton<UIPopAskNextWorldView, &UIPopAskNextWorldView::OnClickBtnNextWorld>(
        view, "BtnNextWorld", "Lo_UI_NextWorld", {0.0f, -250.0f});
    (void)ButtonOn<UIPopAskNextWorldView, &UIPopAskNextWorldView::OnCloseSelf>(
        view, t, "BtnClose", "Lo_UI_Close", PROGRESSION_POPUP_CENTRE, {0.0f, -400.0f}, {400.0f, 110.0f});
}

void BuildUserLvUp(GameObject& root) {
    PopupBack(root, {800.0f, 640.0f});
    auto* view = root.AddComponent<UIPopUserLvUpView>();
    Transform* t = root.transform();
    Caption(t, "Title", "Lo_UI_LvUP", {0.0f, 210.0f}, {700.0f, 100.0f}, 60.0f);
    Caption(t, "LvCaption", "Lo_Level", {0.0f, 90.0f}, {700.0f, 60.0f}, 36.0f);
    // The one part of this popup that the view keeps; the title and the caption above the number
    // come from text keys and stay as built.
    view->txtUserLv = Field(t, "UserLv", {0.0f, -10.0f}, {700.0f, 120.0f}, 96.0f);
    (void)ButtonOn<UIPopUserLvUpView, &UIPopUserLvUpView::OnBtnClick>(
        view, t, "BtnOk", "Lo_UI_Confirm", PROGRESSION_POPUP_CENTRE, {0.0f, -210.0f}, {440.0f, 120.0f});
}

void BuildNewWorldReward(GameObject& root) {
    PopupBack(root, {800.0f, 700.0f});
    auto* view = root.AddComponent<UIPopNewWorldRewardView>();
    Transform* t = root.transform();
    Caption(t, "Title", "Lo_UI_EntryReward", {0.0f, 250.0f}, {700.0f, 90.0f}, 52.0f);
    view->slotReward = RewardSlot(t, "SlotReward", {0.0f, 20.0f});
    // The close control reaches the view's own close, as the back key does.
    platform::Button* close =
        CaptionButton(t, "BtnClose", "Lo_UI_Receive", PROGRESSION_POPUP_CENTRE, {0.0f, -240.0f}, {440.0f, 120.0f});
    (void)close->onClick().AddListener([self = platform::WeakRef<UIPopNewWorldRewardView>(view)] {
        // The listener holds the view weakly, so it does not keep the view alive, and a click that
        // arrives after the view is gone finds null and does nothing.
        if (UIPopNewWorldRewardView* v = self.get()) v->OnClose();
    });
}

void BuildEndingReward(GameObject& root) {
    PopupBack(root, {860.0f, 760.0f});
    auto* view = root.AddComponent<UIPopEndingRewardView>();
    Transform* t = root.transform();
    Caption(t, "Title", "Lo_UI_EndingReward", {0.0f, 290.0f}, {760.0f, 90.0f}, 52.0f);
    Caption(t, "Ending", "Lo_World_Ending", {0.0f, 180.0f}, {760.0f, 80.0f}, 40.0f);
    (void)Picture(Place(Ui("GemIcon", t), PROGRESSION_POPUP_CENTRE, {0.0f, 40.0f}, {150.0f, 150.0f}),
                  "Sprites/Icon_Currency_Gem");
    // Only the amount is left to the view. The icon above it is always the gem, so this popup has
    // no reward slot as the others do.
    view->txtValue = Field(t, "Value", {0.0f, -80.0f}, {600.0f, 80.0f}, 52.0f);
    view->grayToggler = ToggledButton<UIPopEndingRewardView, &UIPopEndingRewardView::OnBtnReciveReward>(
        view, "BtnReceive", "Lo_UI_Receive", {0.0f, -210.0f});
    (void)ButtonOn<UIPopEndingRewardView, &UIPopEndingRewardView::OnCloseSelf>(
        view, t, "BtnClose", "Lo_UI_Close", PROGRESSION_POPUP_CENTRE, {0.0f, -330.0f}, {400.0f, 100.0f});
}

std::shared_ptr<const platform::AnimatorController> CountController() {
    // Built on the first call and shared by every countdown afterwards, which is why it is handed
    // out as const: a change through one popup would show in all of them.
    static const auto controller = [] {
        auto c = std::make_shared<platform::AnimatorController>();
        c->name = "UICountText";
        // The single state carries the name UICountText::APPEAR, so the animator and the component
        // agree on it through one constant. Its length decides the pace of the countdown.
        c->states = {{UICountText::APPEAR, COUNT_APPEAR_SEC, false, 1.0f}};
        return std::shared_ptr<const platform::AnimatorController>(std::move(c));
    }();
    return controller;
}

void BuildStarter(GameObject& root) {
    // The start panel and the counter are two full-size siblings, and both are left active here.
    // The view receives each separately, so it can swap one for the other when the start button is
    // tapped.
    auto* view = root.AddComponent<UIPopMiniGameStarterView>();
    Transform* t = root.transform();
    // The start panel, over a shade that keeps taps off the board until the play starts.
    GameObject* starter = Stretch(Ui("Starter", t));
    (void)Picture(Stretch(Ui("Shade", starter->transform())), "UI/Popup_Shade");
    Caption(starter->transform(), "Goal", "Lo_UI_MiniGameGoal", {0.0f, 160.0f}, {800.0f, 90.0f}, 48.0f);
    (void)ButtonOn<UIPopMiniGameStarterView, &UIPopMiniGameStarterView::OnBtnStart>(
        view, starter->transform(), "BtnStart", "Lo_UI_MiniGameStart", PROGRESSION_POPUP_CENTRE, {0.0f, -40.0f},
        {560.0f, 140.0f});
    view->starter = starter;

    GameObject* counterObject = Stretch(Ui("Counter", t));
    auto* counter = counterObject->AddComponent<UIMiniGameCounter>();
    platform::Label* label = Text("Count", counterObject->transform());
    Place(label->gameObject(), PROGRESSION_POPUP_CENTRE, {0.0f, 80.0f}, {700.0f, 260.0f});
    label->fontSize(180.0f);
    auto* count = label->gameObject()->AddComponent<UICountText>();
    // The text, the animator and UICountText share the label's object, so the animation acts on
    // the number itself and all three are destroyed together.
    count->txt = label->gameObject()->AddComponent<UI::TMPText>();
    auto* anim = label->gameObject()->AddComponent<platform::Animator>();
    anim->runtimeAnimatorController(CountController());
    // The animator is stored in the component that uses it, while the listener below leads back
    // from the animator to the component. That way back is a weak reference, so the two do not
    // hold each other.
    count->anim = anim;
    (void)anim->AddClipEndListener([self = platform::WeakRef<UICountText>(count)](platform::Animator&,
                                                                                   const platform::AnimatorStateInfo&) {
        // Called at the end of each clip. At 0.8 seconds a number, a count over three numbers
        // would take 3 * 0.8 = 2.4 seconds.
        if (UICountText* c = self.get()) c->CompleteTextCount();
    });
    counter->txtCount = count;
    view->uiCounter = counter;
}

void BuildPlay(GameObject& root) {
    auto* view = root.AddComponent<UIPopMiniGamePlayView>();
    Transform* t = root.transform();
    // Anchored to the middle of the top edge and moved down by 140, so the time, the bar and the
    // nut count stay at the top whatever the screen's height. There is no shade or panel behind
    // them, and the play area stays visible.
    GameObject* top = Place(Ui("Top", t), {0.5f, 1.0f}, {0.0f, -140.0f}, {980.0f, 200.0f});
    Transform* tt = top->transform();
    view->txtTime = Field(tt, "Time", {0.0f, 50.0f}, {400.0f, 70.0f}, 48.0f);
    GameObject* bar = Place(Ui("TimerBar", tt), PROGRESSION_POPUP_CENTRE, {0.0f, -20.0f}, {900.0f, 40.0f});
    bar->AddComponent<platform::Image>()->color(platform::Color(0.1f, 0.1f, 0.12f, 0.8f));
    auto* slider = bar->AddComponent<platform::Slider>();
    GameObject* fill = Stretch(Ui("Fill", bar->transform()));
    fill->AddComponent<platform::Image>()->color(platform::Color(1.0f, 0.78f, 0.2f, 1.0f));
    // The slider resizes this rectangle with its value, so the fill must be a child of the bar for
    // its stretch to be measured against the bar.
    slider->fillRect(Rect(fill));
    view->timerBar = slider;
    // Stretched over the whole bar rather than over the fill, so its rectangle does not shrink as
    // the time runs down.
    view->gaugeParticle = Stretch(Ui("GaugeParticle", bar->transform()))->AddComponent<platform::ParticleSystem>();
    (void)Picture(Place(Ui("NutIcon", tt), PROGRESSION_POPUP_CENTRE, {-120.0f, -85.0f}, {64.0f, 64.0f}),
                  "Sprites/Icon_Currency_GoldNut");
    view->txtNutCount = Field(tt, "NutCount", {60.0f, -85.0f}, {300.0f, 64.0f}, 40.0f);
    // Lets taps pass through the pictures at the top to the play area. It has to come after every
    // Image under Top has been made, since it changes only those present now; the argument true
    // takes in inactive ones as well.
    for (auto* raycast : top->GetComponentsInChildren<platform::Image>(true)) raycast->raycastTarget(false);
}

void BuildResult(GameObject& root) {
    auto* view = root.AddComponent<UIPopMiniGameResultView>();
    Transform* t = root.transform();
    (void)Picture(Stretch(Ui("Shade", t)), "UI/Popup_Shade");
    (void)Picture(Place(Ui("Panel", t), PROGRESSION_POPUP_CENTRE, {0.0f, 0.0f}, {900.0f, 900.0f}), "UI/Popup_Panel");
    (void)Picture(Place(Ui("NutIcon", t), PROGRESSION_POPUP_CENTRE, {-170.0f, 250.0f}, {120.0f, 120.0f}),
                  "Sprites/Icon_Currency_GoldNut");
    view->txtGoldenCount = Field(t, "GoldenCount", {60.0f, 250.0f}, {360.0f, 100.0f}, 60.0f);

    // This and NonPerfect are the two outcomes. Both are built hidden, so neither flashes up
    // before the view has picked one according to the result.
    GameObject* perfect = Stretch(Ui("Perfect", t));
    view->txtPerfact = Field(perfect->transform(), "TxtPerfect", {0.0f, 40.0f}, {700.0f, 140.0f}, 96.0f);
    // Set here because the label is a view field and not a Caption with a text key. The text is
    // looked up once, when the popup is built.
    view->txtPerfact->text(StringEx::ToLang("Lo_UI_Perfect"));
    perfect->SetActive(false);
    view->perfect = perfect;

    GameObject* nonPerfect = Stretch(Ui("NonPerfect", t));
    Caption(nonPerfect->transform(), "MissingCaption", "Lo_UI_MissingNut", {0.0f, 90.0f}, {700.0f, 70.0f}, 40.0f);
    view->txtMissingGoldNutCount = Field(nonPerfect->transform(), "MissingCount", {0.0f, 0.0f}, {400.0f, 90.0f}, 56.0f);
    nonPerfect->SetActive(false);
    view->nonPerfact = nonPerfect;

    // The whole screen takes the tap that goes on; the view ignores it until the effect has finished.
    platform::Button* tap = CaptionButton(t, "BtnTap", "", PROGRESSION_POPUP_CENTRE, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The button is made with a size of zero and gets its real one here, from the popup's root.
    Stretch(tap->gameObject());
    // Made fully transparent rather than removed or disabled: the button still needs an image that
    // can be hit.
    if (auto* look = tap->gameObject()->GetComponent<platform::Image>()) look->color(platform::Color(0, 0, 0, 0));
    (void)tap->onClick().AddListener([self = platform::WeakRef<UIPopMiniGameResultView>(view)] {
        if (UIPopMiniGameResultView* v = self.get()) v->OnClickBtn();
    });
    view->txtTouch = Field(t, "TxtTouch", {0.0f, -300.0f}, {800.0f, 80.0f}, 40.0f);
    view->txtTouch->text(StringEx::ToLang("Lo_UI_TouchToContinue"));
    // Hidden from the start, so the player sees the invitation to tap only once the view shows it.
    view->txtTouch->SetActive(false);
}

}  // namespace

// The parameter type ties a popup's opening to its builder, so no path is written here. A builder
// without a line below can never be opened, and one paired with the wrong type would put the wrong
// view on the root.
void ProgressionPopupTemplates::Register() {
    Popup<UIPopAskNextWorldParam>(&BuildAskNextWorld);
    Popup<UIPopUserLvUpParam>(&BuildUserLvUp);
    Popup<UIPopNewWorldRewardParam>(&BuildNewWorldReward);
    Popup<UIPopEndingRewardParam>(&BuildEndingReward);
    Popup<UIPopMiniGameStarterParam>(&BuildStarter);
    Popup<UIPopMiniGamePlayParam>(&BuildPlay);
    Popup<UIPopMiniGameResultParam>(&BuildResult);
}
