/*
 * Builds the manager, pet, advert drone, booster and tracking guide popups in code. Each builder
 * gets an empty root, puts the popup's back on it, adds the view and then fills the view's fields
 * with the widgets it makes, so that the view finds its parts already bound. Parts that come and
 * go are wrapped in an object of their own, which a toggler switches as a whole. The manager and
 * pet popups share the helpers for portraits, grade effects and price buttons. Register pairs each
 * builder with its popup's parameter type.
 */
#include "modes/InfoPopupTemplates.h"

#include <string>

#include "modes/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "rules/FocusObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "ui/UISpineRenderer.h"
#include "platform/render/Animation.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/factory/UIManagerSkillContainer.h"
#include "rules/UIPopBoosterParam.h"
#include "ui/factory/UIPopBoosterView.h"
#include "ui/factory/UIPopActorSpine.h"
#include "ui/factory/UIPopCharacterInfoEffect.h"
#include "ui/factory/UIPopManagerInfoParam.h"
#include "ui/factory/UIPopManagerInfoView.h"
#include "ui/factory/UIPopPetInfoParam.h"
#include "ui/factory/UIPopPetInfoView.h"
#include "ui/lobby/UIPopADDroneView.h"
#include "ui/lobby/UIPopATTGuide.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/widget/ManagerAffiliation.h"
#include "ui/widget/UIButtonPayment.h"
#include "ui/widget/UIManagerStat.h"
#include "ui/widget/UIPetStat.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

constexpr Vector2 INFO_POPUP_CENTRE = {0.5f, 0.5f};

// Unlike Picture, this adds an image without a sprite, for pictures that depend on what the popup
// is opened for.
platform::Image* InfoPopupIcon(Transform* parent, const char* name, Vector2 offset, Vector2 size) {
    return Place(Ui(name, parent), INFO_POPUP_CENTRE, offset, size)->AddComponent<platform::Image>();
}

// A skeleton portrait with its looping routine.
UIPopActorSpine* Portrait(Transform* parent, const char* name, Vector2 offset, Vector2 size) {
    GameObject* object = Place(Ui(name, parent), INFO_POPUP_CENTRE, offset, size);
    // The skeleton graphic, the actor and the renderer all live on this one object; the actor is
    // handed its renderer directly.
    object->AddComponent<platform::SkeletonGraphic>();
    auto* actor = object->AddComponent<UIPopActorSpine>();
    actor->spine = object->AddComponent<UISpineRenderer>();
    return actor;
}

// The grade particles: one glow per grade and the twinkle, all hidden until the popup shows them.
UIPopCharacterInfoEffect* GradeEffect(Transform* parent, Vector2 offset, Vector2 size) {
    GameObject* object = Place(Ui("Effect", parent), INFO_POPUP_CENTRE, offset, size);
    auto* effect = object->AddComponent<UIPopCharacterInfoEffect>();
    // Grades count from 1 but the list from 0, so the glow of grade 2 is gradeParticle[1]. The
    // glows must be added in rising order to keep this.
    for (int grade = 1; grade <= 3; ++grade) {
        GameObject* glow = Stretch(Ui("Grade" + std::to_string(grade), object->transform()));
        glow->SetActive(false);
        effect->gradeParticle.emplace_back(glow);
    }
    GameObject* twinkle = Stretch(Ui("Twinkle", object->transform()));
    twinkle->SetActive(false);
    effect->twinkleParticle = twinkle;
    return effect;
}

// A price button: currency icon and cost, its click bound to the payment's action.
UI::UIButtonPayment* PriceButton(Transform* parent, const char* name, Vector2 offset, Vector2 size,
                                 float costY = 0.0f) {
    // The caption is left empty, as the icon and the cost take its place. A costY other than 0
    // shifts both off the middle to leave room for a text the caller adds.
    platform::Button* button = CaptionButton(parent, name, "", INFO_POPUP_CENTRE, offset, size);
    auto* payment = button->gameObject()->AddComponent<UI::UIButtonPayment>();
    (void)button->onClick().AddListener([self = platform::WeakRef<UI::UIButtonPayment>(payment)] {
        // Through the weak reference a click after the payment component is gone does nothing.
        if (UI::UIButtonPayment* p = self.get()) p->OnClick();
    });
    Transform* t = button->gameObject()->transform();
    // Placed from the button's left edge, so it follows the width. For a width of 520 the icon's
    // centre is at -200 and it ends at -168, while the cost is 380 wide around 40 and starts at
    // -150.
    payment->icon = InfoPopupIcon(t, "CurrencyIcon", {-size.x / 2.0f + 60.0f, costY}, {64.0f, 64.0f});
    payment->txtCost = Field(t, "Cost", {40.0f, costY}, {size.x - 140.0f, 70.0f}, 44.0f);
    return payment;
}

UI::UIManagerStat* ManagerStatLine(Transform* parent, const char* name, ManagerStatType type, Vector2 offset) {
    GameObject* object = Place(Ui(name, parent), INFO_POPUP_CENTRE, offset, {760.0f, 56.0f});
    auto* stat = object->AddComponent<UI::UIManagerStat>();
    // The type tells the two otherwise identical lines of the manager popup apart.
    stat->type = type;
    Transform* t = object->transform();
    stat->statIcon = InfoPopupIcon(t, "Icon", {-340.0f, 0.0f}, {52.0f, 52.0f});
    stat->txtStatName = Field(t, "Name", {-120.0f, 0.0f}, {340.0f, 50.0f}, 32.0f);
    stat->txtStatInfo = Field(t, "Value", {170.0f, 0.0f}, {220.0f, 50.0f}, 32.0f);
    stat->txtStatChangeValue = Field(t, "Change", {330.0f, 0.0f}, {120.0f, 50.0f}, 28.0f);
    // Added without a controller; none is set in this builder.
    stat->anim = object->AddComponent<platform::Animator>();
    return stat;
}

// A gauge with its fill; the fill's picture is the one the popup tints.
platform::Slider* Gauge(Transform* parent, const char* name, Vector2 offset, Vector2 size) {
    return GaugeBar(Place(Ui(name, parent), INFO_POPUP_CENTRE, offset, size));
}

// --- the manager info popup ---

void BuildManagerInfo(GameObject& root) {
    // The back comes first and the background next, because later siblings draw over earlier ones.
    PopupBack(root, {1000.0f, 1700.0f});
    auto* view = root.AddComponent<UIPopManagerInfoView>();
    Transform* t = root.transform();
    view->bgImage = InfoPopupIcon(t, "Background", {0.0f, 380.0f}, {940.0f, 620.0f});
    view->Effect = GradeEffect(t, {0.0f, 380.0f}, {900.0f, 600.0f});
    view->spineMan = Portrait(t, "SpineManager", {-120.0f, 340.0f}, {500.0f, 540.0f});
    // The portrait gets a wrapper so that the toggler can switch the pet as a whole. The toggler
    // is made under the root and not inside the wrapper, so it is not switched off along with it.
    GameObject* petPortrait = Place(Ui("Pet", t), INFO_POPUP_CENTRE, {300.0f, 230.0f}, {280.0f, 300.0f});
    view->spinePet = Portrait(petPortrait->transform(), "SpinePet", {0.0f, 0.0f}, {280.0f, 300.0f});
    view->petSpineToggler = Shows(t, "PetSpineToggler", petPortrait);

    // The grade-tinted header strip, with the name and job over it, below the top bar's counters.
    GameObject* header = Place(Ui("Header", t), INFO_POPUP_CENTRE, {0.0f, 770.0f}, {1000.0f, 140.0f});
    // The view takes a list of tinted images; the header strip is its only entry here.
    view->menuImage.emplace_back(Picture(header, "UI/Button"));
    // Name and job are children of the root, not of the header, so their offsets must be kept in
    // step with it by hand. The header spans y 700 to 840, the name 760 to 830 and the job 710 to
    // 760.
    view->textName = Field(t, "Name", {0.0f, 795.0f}, {700.0f, 70.0f}, 50.0f);
    view->textJop = Field(t, "Job", {0.0f, 735.0f}, {700.0f, 50.0f}, 34.0f);

    // What only an owned manager shows: its level, its card bar with the marker, and the price.
    GameObject* owned = Stretch(Ui("Owned", t));
    // Sits on the root and not on the group it switches, so it stays active while the group is
    // hidden.
    auto* ownedToggler = root.AddComponent<UI::ActiveToggler>();
    ownedToggler->AddGroup(owned);
    // The flag is written directly, which switches nothing by itself; the next line hides the
    // group so that both agree from the start.
    ownedToggler->_toggle = false;
    owned->SetActive(false);
    view->toggler = ownedToggler;
    Transform* o = owned->transform();
    // This is fixed text and not a "Lo_" key like the captions. Text gives the bare label, so its
    // place and font size are set here.
    platform::Label* lvCaption = Text("LvCaption", o, "Lv.");
    Place(lvCaption->gameObject(), INFO_POPUP_CENTRE, {-410.0f, 640.0f}, {80.0f, 60.0f});
    lvCaption->fontSize(40.0f);
    view->textLv = Field(o, "Lv", {-330.0f, 640.0f}, {100.0f, 60.0f}, 44.0f);
    platform::Slider* bar = Gauge(o, "ExpBar", {0.0f, 20.0f}, {700.0f, 56.0f});
    view->expSlider = bar;
    // A child of the bar, so it moves and hides with it.
    view->textExp = Field(bar->gameObject()->transform(), "Exp", {0.0f, 0.0f}, {700.0f, 56.0f}, 34.0f);
    // The bar reaches 350 to the right of its middle; the marker, 48 wide around 380, starts at
    // 356 and so stands just past the end.
    GameObject* arrow =
        Place(Ui("Arrow", bar->gameObject()->transform()), INFO_POPUP_CENTRE, {380.0f, 0.0f}, {48.0f, 48.0f});
    (void)Picture(arrow, "UI/Noti_Dot");
    arrow->SetActive(false);
    view->arrow = arrow;

    // The lines are 56 high and 65 apart, which leaves 9 between them. A third line would run into
    // the affiliation row at y -190.
    view->mainStat = ManagerStatLine(t, "MainStat", ManagerStatType::Main, {0.0f, -50.0f});
    view->subStat = ManagerStatLine(t, "SubStat", ManagerStatType::Sub, {0.0f, -115.0f});

    GameObject* kind = Place(Ui("Affiliation", t), INFO_POPUP_CENTRE, {0.0f, -190.0f}, {760.0f, 56.0f});
    auto* affiliation = kind->AddComponent<UI::ManagerAffiliation>();
    affiliation->typeImage = InfoPopupIcon(kind->transform(), "TypeIcon", {-340.0f, 0.0f}, {52.0f, 52.0f});
    affiliation->txtType = Field(kind->transform(), "Type", {0.0f, 0.0f}, {560.0f, 50.0f}, 32.0f);
    view->affiliation = affiliation;

    GameObject* skills = Place(Ui("Skills", t), INFO_POPUP_CENTRE, {-120.0f, -300.0f}, {0.0f, 90.0f});
    auto* container = skills->AddComponent<UI::UIManagerSkillContainer>();
    // The container is its own holder, so its slots belong under the same object. No slot is made
    // here.
    container->slotHolder = skills->transform();
    container->slotSpacing = 120.0f;
    view->skillContainer = container;

    GameObject* story = Stretch(Ui("Story", t));
    (void)ButtonOn<UIPopManagerInfoView, &UIPopManagerInfoView::OnPlayManagerStory>(
        view, story->transform(), "BtnStory", "Lo_UI_Story", INFO_POPUP_CENTRE, {-250.0f, -450.0f}, {400.0f, 100.0f});
    // The toggler switches the wrapper and not the button, so the button's own active flag stays
    // free for other uses.
    view->stroyToggler = Shows(t, "StoryToggler", story);
    GameObject* petButton = Stretch(Ui("PetButton", t));
    (void)ButtonOn<UIPopManagerInfoView, &UIPopManagerInfoView::OnBtnTransition>(
        view, petButton->transform(), "BtnPet", "Lo_UI_Pet", INFO_POPUP_CENTRE, {250.0f, -450.0f}, {400.0f, 100.0f});
    view->petButtonToggler = Shows(t, "PetButtonToggler", petButton);

    // The parent is the owned group, so the price disappears for a manager that is not owned. The
    // pet popup hangs its price on the root instead, where it stays in view either way.
    UI::UIButtonPayment* price = PriceButton(o, "BtnLvUp", {0.0f, -620.0f}, {520.0f, 130.0f});
    view->paymentLvUp = price;
    FocusObject::Settings focus;  // the manager tutorial's last tap
    focus.type = FocusObjectType::UIManagerInfoLvUpButton;
    focus.useRectSizeFromUI = true;
    // PriceButton returns the payment component, so the button has to be fetched from the same
    // object for the tutorial's target.
    price->gameObject()->AddComponent<FocusObject>(focus)->btn =
        platform::WeakRef<platform::Button>(price->gameObject()->GetComponent<platform::Button>());
    auto* gray = price->gameObject()->AddComponent<UI::GrayToggler>();
    // Only the button's own picture turns gray; the currency icon and the cost are not in the
    // list. Without a picture the list just stays empty.
    if (auto* picture = price->gameObject()->GetComponent<platform::Image>()) gray->images.emplace_back(picture);
    view->graytoggler = gray;

    (void)ButtonOn<UIPopManagerInfoView, &UIPopManagerInfoView::OnClickNo>(
        view, t, "BtnClose", "Lo_UI_Close", INFO_POPUP_CENTRE, {0.0f, -770.0f}, {400.0f, 110.0f});
}

// --- the pet info popup ---

void BuildPetInfo(GameObject& root) {
    PopupBack(root, {1000.0f, 1600.0f});
    auto* view = root.AddComponent<UIPopPetInfoView>();
    Transform* t = root.transform();
    view->bgImage = InfoPopupIcon(t, "Background", {0.0f, 330.0f}, {940.0f, 640.0f});
    view->effect = GradeEffect(t, {0.0f, 330.0f}, {900.0f, 600.0f});
    view->spinePet = Portrait(t, "SpinePet", {0.0f, 300.0f}, {460.0f, 520.0f});

    // Spans y 645 to 795. The name at 745 and the sub name at 685 are placed on the root to lie
    // within it, so they have to be moved along with it.
    GameObject* header = Place(Ui("Header", t), INFO_POPUP_CENTRE, {0.0f, 720.0f}, {1000.0f, 150.0f});
    view->menuImage.emplace_back(Picture(header, "UI/Button"));
    view->textName = Field(t, "Name", {0.0f, 745.0f}, {700.0f, 70.0f}, 50.0f);
    view->textJop = Field(t, "SubName", {0.0f, 685.0f}, {700.0f, 50.0f}, 34.0f);

    GameObject* owned = Stretch(Ui("Owned", t));
    // The same arrangement as in the manager popup: the toggler is on the root, and its flag and
    // the group both start off.
    auto* ownedToggler = root.AddComponent<UI::ActiveToggler>();
    ownedToggler->AddGroup(owned);
    ownedToggler->_toggle = false;
    owned->SetActive(false);
    view->toggler = ownedToggler;
    platform::Label* lvCaption = Text("LvCaption", owned->transform(), "Lv.");
    Place(lvCaption->gameObject(), INFO_POPUP_CENTRE, {-410.0f, 590.0f}, {80.0f, 60.0f});
    lvCaption->fontSize(40.0f);
    view->textLv = Field(owned->transform(), "Lv", {-330.0f, 590.0f}, {100.0f, 60.0f}, 44.0f);

    GameObject* statRow = Place(Ui("PetStat", t), INFO_POPUP_CENTRE, {0.0f, -60.0f}, {760.0f, 60.0f});
    // Uses the same columns as ManagerStatLine but another component type, so the row is written
    // out here. A change to the columns there has to be repeated here to keep the popups alike.
    auto* stat = statRow->AddComponent<UI::UIPetStat>();
    stat->statIcon = InfoPopupIcon(statRow->transform(), "Icon", {-340.0f, 0.0f}, {52.0f, 52.0f});
    stat->txtStatName = Field(statRow->transform(), "Name", {-120.0f, 0.0f}, {340.0f, 50.0f}, 32.0f);
    stat->txtStatInfo = Field(statRow->transform(), "Value", {170.0f, 0.0f}, {220.0f, 50.0f}, 32.0f);
    stat->txtStatChangeValue = Field(statRow->transform(), "Change", {330.0f, 0.0f}, {120.0f, 50.0f}, 28.0f);
    stat->anim = statRow->AddComponent<platform::Animator>();
    view->petStat = stat;

    (void)ButtonOn<UIPopPetInfoView, &UIPopPetInfoView::OnBtnTransition>(
        view, t, "BtnManager", "Lo_UI_Manager", INFO_POPUP_CENTRE, {-300.0f, -200.0f}, {340.0f, 100.0f});
    (void)ButtonOn<UIPopPetInfoView, &UIPopPetInfoView::OnBtnInformation>(
        view, t, "BtnInformation", "Lo_UI_Info", INFO_POPUP_CENTRE, {300.0f, -200.0f}, {340.0f, 100.0f});
    // Fits between its neighbours: the manager button ends at x -130, this one spans -100 to 100,
    // and the information button starts at 130. When it is hidden the other two stay where they
    // are.
    GameObject* story = Stretch(Ui("Story", t));
    (void)ButtonOn<UIPopPetInfoView, &UIPopPetInfoView::OnPlayPetStory>(
        view, story->transform(), "BtnStory", "Lo_UI_Story", INFO_POPUP_CENTRE, {0.0f, -200.0f}, {200.0f, 100.0f});
    view->stroyToggler = Shows(t, "StoryToggler", story);

    // The cost is moved down by 25 to make room for the caption above it. The cost then spans y
    // -60 to 10 and the caption 10 to 60, so they meet without overlapping inside the button's
    // 150.
    UI::UIButtonPayment* price = PriceButton(t, "BtnLvUp", {0.0f, -420.0f}, {520.0f, 150.0f}, -25.0f);
    view->paymentLvUp = price;
    // A child of the button, so that it moves and hides with it.
    view->txtLvUp = Field(price->gameObject()->transform(), "Caption", {40.0f, 35.0f}, {380.0f, 50.0f}, 34.0f);
    // As in the manager popup, only the button's own picture is listed for graying.
    auto* gray = price->gameObject()->AddComponent<UI::GrayToggler>();
    if (auto* picture = price->gameObject()->GetComponent<platform::Image>()) gray->images.emplace_back(picture);
    view->graytoggler = gray;

    CloseButton(view, {0.0f, -640.0f});
}

// --- the advert drone's offer, the booster and the tracking guide ---

void BuildInfoDrone(GameObject& root) {
    PopupBack(root, {900.0f, 900.0f});
    auto* view = root.AddComponent<UIPopADDroneView>();
    Transform* t = root.transform();
    (void)Picture(Place(Ui("Drone", t), INFO_POPUP_CENTRE, {0.0f, 300.0f}, {200.0f, 120.0f}), "UI/Drone");
    // The drone's picture above is fixed, but the reward icon has no sprite yet, just as the two
    // texts below start without content.
    view->imgIcon = InfoPopupIcon(t, "RewardIcon", {0.0f, 110.0f}, {180.0f, 180.0f});
    view->txtReward = Field(t, "Reward", {0.0f, -40.0f}, {800.0f, 60.0f}, 40.0f);
    view->txtAmount = Field(t, "Amount", {0.0f, -110.0f}, {800.0f, 60.0f}, 44.0f);
    (void)ButtonOn<UIPopADDroneView, &UIPopADDroneView::OnClickBtn>(
        view, t, "BtnWatch", "Lo_UI_WatchAd", INFO_POPUP_CENTRE, {220.0f, -320.0f}, {380.0f, 110.0f});
    (void)ButtonOn<UIPopADDroneView, &UIPopADDroneView::OnCloseSelf>(
        view, t, "BtnClose", "Lo_UI_Close", INFO_POPUP_CENTRE, {-220.0f, -320.0f}, {380.0f, 110.0f});
}

void BuildBooster(GameObject& root) {
    PopupBack(root, {900.0f, 1100.0f});
    auto* view = root.AddComponent<UIPopBoosterView>();
    Transform* t = root.transform();
    // The Animation is added without a clip; the view gets only the component.
    view->animPlayer = root.AddComponent<platform::Animation>();
    view->imgBg = InfoPopupIcon(t, "Background", {0.0f, 300.0f}, {640.0f, 300.0f});
    // Only the paths are stored here; the background image itself starts without a sprite.
    view->bgSprites = {"Sprites/Bg_Factory", "Sprites/Bg_Factory_GoldMine", "Sprites/Bg_Factory_Galaxy",
                       "Sprites/Bg_Factory_DiamondMine"};
    (void)Picture(Place(Ui("BoosterIcon", t), INFO_POPUP_CENTRE, {0.0f, 300.0f}, {120.0f, 120.0f}),
                  "UI/Booster_Active");
    view->txtExplain = Field(t, "Explain", {0.0f, 90.0f}, {820.0f, 90.0f}, 38.0f);
    GameObject* gauge = Place(Ui("Gauge", t), INFO_POPUP_CENTRE, {0.0f, -30.0f}, {700.0f, 50.0f});
    (void)Picture(gauge, "UI/Booster_Gauge");
    // Makes one layer of the gauge: a bar over the whole gauge whose fill is a picture. It starts
    // empty, and it has no frame of its own because the gauge object already carries one.
    const auto slider = [gauge](const char* name, const char* fill) {
        GameObject* bar = Stretch(Ui(name, gauge->transform()));
        auto* s = bar->AddComponent<platform::Slider>();
        GameObject* fillObject = Stretch(Ui("Fill", bar->transform()));
        (void)Picture(fillObject, fill);
        s->fillRect(Rect(fillObject));
        s->value(0.0f);
        return s;
    };
    // Back has to be made before Front, because later siblings draw on top. Back can be seen only
    // where its fill reaches further than Front's.
    view->timeSliderBack = slider("Back", "UI/Booster_Charge");
    view->timeSliderFront = slider("Front", "UI/Booster_Fill");
    // Comes after both bars so that the time is drawn over them.
    view->txtLeftTime = Field(gauge->transform(), "LeftTime", {0.0f, 0.0f}, {700.0f, 50.0f}, 32.0f);
    view->txtAddTime = Field(t, "AddTime", {0.0f, -110.0f}, {820.0f, 56.0f}, 34.0f);
    (void)ButtonOn<UIPopBoosterView, &UIPopBoosterView::OnAdboosterTime>(
        view, t, "BtnWatch", "Lo_UI_WatchAd", INFO_POPUP_CENTRE, {0.0f, -220.0f}, {500.0f, 110.0f});
    GameObject* package = Place(Ui("AdPackage", t), INFO_POPUP_CENTRE, {0.0f, -360.0f}, {820.0f, 130.0f});
    // A canvas group acts on everything below it, so the view can fade or block the whole offer,
    // button included, through this one component.
    view->cgAdPackage = package->AddComponent<platform::CanvasGroup>();
    (void)ButtonOn<UIPopBoosterView, &UIPopBoosterView::OnBtnSkipAllAd>(view, package->transform(), "BtnSkipAllAd",
                                                                        "Lo_UI_RemoveAds", INFO_POPUP_CENTRE,
                                                                        {0.0f, 0.0f}, {500.0f, 100.0f});
    CloseButton(view, {0.0f, -480.0f});
}

void BuildATTGuide(GameObject& root) {
    PopupBack(root, {900.0f, 700.0f});
    // No fields are bound: the text is fixed by its key, and the view is needed only as the target
    // of the close button.
    auto* view = root.AddComponent<UIPopATTGuideView>();
    (void)PopupText(root, "Guide", "Lo_UI_ATTGuide", {0.0f, 80.0f});
    CloseButton(view, {0.0f, -240.0f});
}

}  // namespace

// Only the builders' addresses are passed on. The parameter type is what ties a popup to its
// builder, so a builder paired with the wrong type would fill the wrong popup without a compile
// error.
void InfoPopupTemplates::Register() {
    Popup<UIPopManagerInfoParam>(&BuildManagerInfo);
    Popup<UIPopPetInfoParam>(&BuildPetInfo);
    Popup<UIPopADDroneParam>(&BuildInfoDrone);
    Popup<UIPopBoosterParam>(&BuildBooster);
    Popup<UIPopATTGuideParam>(&BuildATTGuide);
}
