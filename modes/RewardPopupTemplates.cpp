/*
 * Assembles the reward popups, the story stage with its speaker, and the reward tile. Register
 * hands over the builder functions, and each builder receives a root object, adds the view or slot
 * component to it, creates the children and stores pointers to them in the component's fields. The
 * order of creation matters, because a later sibling lies over an earlier one: the back comes
 * first, then the content, then the full-size tap button and last the skip button. BuildRewardSlot
 * serves twice, as the pooled tile and as the tile inside the reward box popup.
 */
#include "modes/RewardPopupTemplates.h"

#include <string>

#include "flow/PoolTemplates.h"
#include "modes/TemplateParts.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShineEffect.h"
#include "ui/UIAnimatorLibrary.h"
#include "ui/UISpineRenderer.h"
#include "ui/progression/AssetInfoSlot.h"
#include "ui/progression/CardInfoSlot.h"
#include "ui/progression/UIContinueGachaButton.h"
#include "ui/progression/UIPopGachaInfoParam.h"
#include "ui/progression/UIPopGachaInfoView.h"
#include "rules/UIPopOpenRewardBoxParam.h"
#include "ui/progression/UIPopOpenRewardBoxView.h"
#include "ui/progression/UIPopRewardBoxSlot.h"
#include "ui/progression/UIPopOpenRewardResultParam.h"
#include "ui/progression/UIPopOpenRewardResultView.h"
#include "rules/UIPopRewardPageParam.h"
#include "ui/progression/UIPopRewardPageSlot.h"
#include "ui/progression/UIPopRewardPageView.h"
#include "ui/progression/UIRewardSlot.h"
#include "ui/progression/UIPopStoryParam.h"
#include "ui/progression/UIPopStoryView.h"
#include "ui/progression/UIStorySpeeker.h"
#include "platform/ui/TextTypewriter.h"
#include "ui/text/TMPText.h"
#include "ui/toggler/ActiveToggler.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

constexpr Vector2 REWARD_POPUP_CENTRE = {0.5f, 0.5f};

// Anchors the child at its parent's centre, so the offset counts from there. The image gets no
// sprite here; the caller keeps the pointer in a view or slot field, through which a picture can
// be set later.
platform::Image* Sprite(Transform* parent, const char* name, Vector2 offset, Vector2 size) {
    GameObject* object = Place(Ui(name, parent), REWARD_POPUP_CENTRE, offset, size);
    return object->AddComponent<platform::Image>();
}

// A toggler that shows its one element while on.
UI::ActiveToggler* ShownWhileOn(Transform* parent, const char* name, GameObject* element) {
    // The toggler lives on a holder of its own beside the element, not on the element, so hiding
    // the element leaves the toggler's object active and able to show it again.
    GameObject* holder = Stretch(Ui(name, parent));
    auto* toggler = holder->AddComponent<UI::ActiveToggler>();
    toggler->AddGroup(element);
    // Comes after AddGroup so that the element is already in the group when the toggler's state is
    // applied.
    toggler->Apply();
    return toggler;
}

// The card look of a reward: glow, frame, inner frame, portrait and type icon.
struct Card {
    platform::Image* glow;
    platform::Image* frame;
    platform::Image* inner;
    platform::Image* portrait;
    platform::Image* type;
};
// Derives each part from one card size. For 420 x 600 the glow is 483 x 660 and reaches past the
// frame, the inner frame is 378 x 540, the portrait is a 315 square raised by 30, and the type
// icon is a 92.4 square at (-147, 228), near the top left corner. The parts are created from back
// to front, so moving a line changes what covers what.
Card CardLook(Transform* parent, Vector2 size) {
    Card card{};
    card.glow = Sprite(parent, "Glow", {0.0f, 0.0f}, {size.x * 1.15f, size.y * 1.1f});
    card.frame = Sprite(parent, "Frame", {0.0f, 0.0f}, size);
    card.inner = Sprite(parent, "InnerFrame", {0.0f, 0.0f}, {size.x * 0.9f, size.y * 0.9f});
    // Both sides come from the width, here and for the type icon, so these two stay square
    // whatever the card's proportions are.
    card.portrait = Sprite(parent, "Portrait", {0.0f, size.y * 0.05f}, {size.x * 0.75f, size.x * 0.75f});
    card.type = Sprite(parent, "Type", {-size.x * 0.35f, size.y * 0.38f}, {size.x * 0.22f, size.x * 0.22f});
    return card;
}

// Declared ahead because BuildRewardPage uses it above its definition. The template's body follows
// further down in the same file, so it can still be instantiated.
template <class TView, auto Click>
void TapAnywhere(TView* view, Transform* parent);
void BuildRewardSlot(GameObject& root);

// Builds one large reward slot with two overlapping looks, a card and an asset icon. No toggler
// joins them here, unlike in the tile: the slot receives both objects as objCard and objAsset, and
// both are left active by this builder.
void BuildRewardPage(GameObject& root) {
    PopupBack(root, {960.0f, 1300.0f});
    auto* view = root.AddComponent<UIPopRewardPageView>();
    Transform* t = root.transform();
    view->txtPage = Field(t, "Page", {0.0f, 560.0f}, {400.0f, 80.0f}, 44.0f);

    GameObject* slotObject = Place(Ui("Slot", t), REWARD_POPUP_CENTRE, {0.0f, 60.0f}, {600.0f, 800.0f});
    auto* slot = slotObject->AddComponent<UIPopRewardPageSlot>();
    auto* animator = slotObject->AddComponent<platform::Animator>();
    animator->runtimeAnimatorController(UIAnimatorLibrary::Get("RewardPageSlot"));
    slot->anim = animator;
    Transform* s = slotObject->transform();
    GameObject* card = Stretch(Ui("Card", s));
    const Card look = CardLook(card->transform(), {420.0f, 600.0f});
    slot->imgGlow = look.glow;
    slot->frame = look.frame;
    slot->imgInner = look.inner;
    slot->imgCard = look.portrait;
    slot->typeImage = look.type;
    // The mark is a child of the card, so it disappears together with the card look. The slot
    // keeps the text's game object rather than the text itself, and the next line gives it its
    // place in the card's top right corner.
    slot->imgNew = LocalText("New", card->transform(), "Lo_UI_New")->gameObject();
    Place(slot->imgNew.get(), REWARD_POPUP_CENTRE, {150.0f, 270.0f}, {160.0f, 60.0f});
    slot->objCard = card;
    GameObject* asset = Stretch(Ui("Asset", s));
    slot->iconReward = Sprite(asset->transform(), "Icon", {0.0f, 40.0f}, {300.0f, 300.0f});
    slot->objAsset = asset;
    slot->txtRewardName = Field(s, "Name", {0.0f, -360.0f}, {800.0f, 80.0f}, 48.0f);
    slot->txtRewardAmount = Field(s, "Amount", {0.0f, -440.0f}, {800.0f, 70.0f}, 44.0f);
    view->slot = slot;

    // A tap anywhere on the page goes on; the skip button lies over it.
    TapAnywhere<UIPopRewardPageView, &UIPopRewardPageView::OnClickNextReward>(view, t);
    platform::Button* skip = ButtonOn<UIPopRewardPageView, &UIPopRewardPageView::OnBtnSkip>(
        view, t, "BtnSkip", "Lo_UI_Skip", REWARD_POPUP_CENTRE, {330.0f, 560.0f}, {240.0f, 100.0f});
    // The toggler controls the button's whole object, so while it is off the skip button takes no
    // taps and a tap at that spot reaches the page-wide button beneath it.
    view->toggleSkip = ShownWhileOn(t, "SkipToggler", skip->gameObject());
}

// Fills the given root and returns nothing, so a caller that needs the tile fetches the
// UIRewardSlot from the root afterwards, as BuildRewardBox does. The body has a fixed size of 180
// x 240, which the result grid's cells and the box popup's tile object repeat; change the three
// together.
void BuildRewardSlot(GameObject& root) {
    auto* tile = root.AddComponent<UIRewardSlot>();
    auto* animator = root.AddComponent<platform::Animator>();
    animator->runtimeAnimatorController(UIAnimatorLibrary::Get("RewardSlot"));
    tile->anim = animator;
    // The pooled root is a plain transform: the tile's rectangle is its body.
    Transform* t =
        Place(Ui("Body", root.transform()), REWARD_POPUP_CENTRE, {0.0f, 0.0f}, {180.0f, 240.0f})->transform();
    GameObject* card = Stretch(Ui("Card", t));
    const Card look = CardLook(card->transform(), {160.0f, 220.0f});
    tile->imgGlow = look.glow;
    tile->frame = look.frame;
    tile->innerFrame = look.inner;
    tile->imgManager = look.portrait;
    tile->typeImage = look.type;
    GameObject* mark = LocalText("New", card->transform(), "Lo_UI_New")->gameObject();
    Place(mark, REWARD_POPUP_CENTRE, {45.0f, 95.0f}, {90.0f, 36.0f});
    tile->imgNewCard = mark;
    GameObject* asset = Stretch(Ui("Asset", t));
    tile->assetImage = Sprite(asset->transform(), "Icon", {0.0f, 20.0f}, {140.0f, 140.0f});
    // One toggler holds both looks of the tile, with the card marked as the exclusive one. Both
    // groups and the exclusive mark are set before Apply, so the first state is applied to the
    // complete setup.
    auto* toggler = Stretch(Ui("TypeToggler", t))->AddComponent<UI::ActiveToggler>();
    toggler->AddGroup(card);
    toggler->AddGroup(asset);
    toggler->exclusive(card);
    toggler->Apply();
    tile->rewardTypeToggler = toggler;
    tile->txtCount = Field(t, "Count", {0.0f, -95.0f}, {180.0f, 50.0f}, 30.0f);
    // The frame belongs to the card look and the icon to the asset look, so each look has a shine
    // effect of its own. Both effects go into the tile's list, the frame's first.
    for (platform::Image* shone : {look.frame, tile->assetImage.get()}) {
        auto* shine = shone->gameObject()->AddComponent<platform::ShineEffect>();
        shine->duration = 0.6f;
        tile->shiny.emplace_back(shine);
    }
}

// A tap anywhere over the popup runs the view's operation; what is added after it lies over it.
template <class TView, auto Click>
void TapAnywhere(TView* view, Transform* parent) {
    // Stretches over the whole parent, so the place of the call among the builder's steps decides
    // what stays tappable: parts made earlier end up under this button.
    GameObject* next = Stretch(Ui("BtnNext", parent));
    auto* image = next->AddComponent<platform::Image>();
    // Zero alpha keeps the image invisible while it still gives the button a graphic to target.
    image->color(platform::Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto* button = next->AddComponent<platform::Button>();
    button->targetGraphic(image);
    (void)button->onClick().AddListener([self = platform::WeakRef<TView>(view)] {
        // The listener holds the view weakly, so a tap that arrives after the view is gone does
        // nothing. Click is a template argument, which fixes the method at compile time and leaves
        // the view as the only capture.
        if (TView* v = self.get()) (v->*Click)();
    });
}

// Puts the box at the bottom and a panel with a single reward slot above it. The slot wraps a
// normal reward tile and adds name and amount lines, so the tile's look is defined in one place
// for this popup and for the pool.
void BuildRewardBox(GameObject& root) {
    PopupBack(root, {960.0f, 1400.0f});
    auto* view = root.AddComponent<UIPopOpenRewardBoxView>();
    Transform* t = root.transform();
    view->txtTitle = Field(t, "Title", {0.0f, 620.0f}, {880.0f, 90.0f}, 52.0f);
    view->txtPage = Field(t, "Page", {0.0f, 540.0f}, {400.0f, 70.0f}, 40.0f);
    GameObject* box = Place(Ui("Box", t), REWARD_POPUP_CENTRE, {0.0f, -350.0f}, {420.0f, 340.0f});
    // The graphic and its renderer share one object, the graphic added first. The result popup and
    // the speaker use the same order.
    box->AddComponent<platform::SkeletonGraphic>();
    view->render = box->AddComponent<UISpineRenderer>();

    GameObject* pannel = Place(Ui("Pannel", t), REWARD_POPUP_CENTRE, {0.0f, 180.0f}, {600.0f, 600.0f});
    GameObject* slotObject = Stretch(Ui("BoxSlot", pannel->transform()));
    auto* slot = slotObject->AddComponent<UIPopRewardBoxSlot>();
    auto* animator = slotObject->AddComponent<platform::Animator>();
    animator->runtimeAnimatorController(UIAnimatorLibrary::Get("RewardBoxSlot"));
    slot->anim = animator;
    GameObject* tile =
        Place(Ui("RewardSlot", slotObject->transform()), REWARD_POPUP_CENTRE, {0.0f, 60.0f}, {180.0f, 240.0f});
    // Here the root is a placed rectangle instead of the pool's plain transform. The builder works
    // for both because it puts the tile's parts under a body of its own.
    BuildRewardSlot(*tile);
    slot->slot = tile->GetComponent<UIRewardSlot>();
    slot->txtRewardName = Field(slotObject->transform(), "Name", {0.0f, -140.0f}, {560.0f, 70.0f}, 44.0f);
    slot->txtRewardAmount = Field(slotObject->transform(), "Amount", {0.0f, -210.0f}, {560.0f, 60.0f}, 40.0f);
    view->boxSlot = slot;
    // The panel starts hidden, after its children are built and their pointers stored. Whoever
    // shows the rewards has to activate it through the view's pannel field.
    pannel->SetActive(false);
    view->pannel = pannel;

    TapAnywhere<UIPopOpenRewardBoxView, &UIPopOpenRewardBoxView::OnClickNextReward>(view, t);
    // Skip runs the view's Complete, while a tap elsewhere runs OnClickNextReward. The button is
    // created after the tap area, otherwise that area would cover it.
    platform::Button* skip = ButtonOn<UIPopOpenRewardBoxView, &UIPopOpenRewardBoxView::Complete>(
        view, t, "BtnSkip", "Lo_UI_Skip", REWARD_POPUP_CENTRE, {330.0f, 620.0f}, {240.0f, 100.0f});
    view->toggleSkip = ShownWhileOn(t, "SkipToggler", skip->gameObject());
}

// Lays out the box at the top, the reward grid in the middle and a group of two buttons at the
// bottom. The grid is left empty here; tiles placed under slotHolder are arranged by the layout
// component on the same object.
void BuildRewardResult(GameObject& root) {
    PopupBack(root, {1000.0f, 1500.0f});
    auto* view = root.AddComponent<UIPopOpenRewardResultView>();
    Transform* t = root.transform();
    view->txtTitle = Field(t, "Title", {0.0f, 680.0f}, {900.0f, 90.0f}, 52.0f);
    GameObject* box = Place(Ui("Box", t), REWARD_POPUP_CENTRE, {0.0f, 500.0f}, {300.0f, 240.0f});
    box->AddComponent<platform::SkeletonGraphic>();
    view->render = box->AddComponent<UISpineRenderer>();
    view->box = box;
    GameObject* grid = Place(Ui("Grid", t), REWARD_POPUP_CENTRE, {0.0f, 0.0f}, {940.0f, 720.0f});
    auto* layout = grid->AddComponent<platform::GridLayoutGroup>();
    // A cell equals the tile's body of 180 x 240. Four columns with three gaps of 40 take 4 * 180
    // + 3 * 40 = 840 of the grid's 940 width, while a fifth column would need 1060.
    layout->cellSize = Vector2(180.0f, 240.0f);
    layout->spacing = Vector2(40.0f, 40.0f);
    layout->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 4;
    view->gridLayout = layout;
    view->slotHolder = grid->transform();
    view->sequenceObject = "SeqReward_Gem";

    // Shown once the stories are told: the buy-again button and the close button.
    GameObject* done = Stretch(Ui("Done", t));
    // Built by hand because it carries a title, a price and an icon, where ButtonOn takes a single
    // caption. Its centre at -230 and the close button's at 230, each 420 wide, leave a gap of 40
    // between the two.
    GameObject* again =
        Place(Ui("BtnContinueGacha", done->transform()), REWARD_POPUP_CENTRE, {-230.0f, -600.0f}, {420.0f, 150.0f});
    auto* againImage = Picture(again, "UI/Button");
    auto* againButton = again->AddComponent<platform::Button>();
    againButton->targetGraphic(againImage);
    auto* button = again->AddComponent<UIContinueGachaButton>();
    button->txtTite = Field(again->transform(), "Title", {20.0f, 30.0f}, {300.0f, 60.0f}, 36.0f);
    button->txtCount = Field(again->transform(), "Price", {20.0f, -35.0f}, {300.0f, 60.0f}, 34.0f);
    button->imgIcon = Sprite(again->transform(), "Icon", {-160.0f, 0.0f}, {70.0f, 70.0f});
    (void)againButton->onClick().AddListener([self = platform::WeakRef<UIContinueGachaButton>(button)] {
        // The tap goes to the button's own component rather than to the popup's view, and is
        // dropped if that component no longer exists.
        if (UIContinueGachaButton* b = self.get()) b->OnBtnClick();
    });
    view->continueGachaButton = button;
    (void)ButtonOn<UIPopOpenRewardResultView, &UIPopOpenRewardResultView::OnCloseSelf>(
        view, done->transform(), "BtnClose", "Lo_UI_Close", REWARD_POPUP_CENTRE, {230.0f, -600.0f}, {420.0f, 150.0f});
    // Both buttons sit under one parent, so a single group shows or hides them together. The
    // toggler is a sibling of that parent and stays active while the buttons are hidden.
    auto* toggler = Stretch(Ui("DoneToggler", t))->AddComponent<UI::ActiveToggler>();
    toggler->AddGroup(done);
    toggler->Apply();
    view->toggler = toggler;
}

void BuildGachaInfo(GameObject& root) {
    PopupBack(root, {900.0f, 1100.0f});
    auto* view = root.AddComponent<UIPopGachaInfoView>();
    Transform* t = root.transform();
    view->txtTitle = Field(t, "Title", {0.0f, 470.0f}, {800.0f, 90.0f}, 52.0f);
    // The position in this list doubles as the grade's number, because the loop casts the index
    // straight to CardInfoSlot::Grade. The names must therefore stay in the order of that enum.
    // They are also used in the row's object name and as its visible text.
    const char* grades[] = {"Legend", "Epic", "Rare"};
    // Rows go down in steps of 150 from y = 300, so they sit at 300, 150 and 0. With a height of
    // 130 each, 20 remains between neighbours. The slots enter cardSlots in the same order.
    for (int i = 0; i < 3; ++i) {
        GameObject* row = Place(Ui(std::string("Grade_") + grades[i], t), REWARD_POPUP_CENTRE,
                                {0.0f, 300.0f - 150.0f * static_cast<float>(i)}, {800.0f, 130.0f});
        auto* slot = row->AddComponent<CardInfoSlot>();
        slot->grade = static_cast<CardInfoSlot::Grade>(i);
        (void)Field(row->transform(), "GradeName", {-280.0f, 0.0f}, {220.0f, 70.0f}, 38.0f)->SetText(grades[i]);
        slot->txtCount = Field(row->transform(), "Count", {0.0f, 0.0f}, {300.0f, 70.0f}, 38.0f);
        slot->txtRate = Field(row->transform(), "Rate", {280.0f, 0.0f}, {200.0f, 70.0f}, 38.0f);
        view->cardSlots.emplace_back(slot);
    }
    GameObject* extra = Place(Ui("Extra", t), REWARD_POPUP_CENTRE, {0.0f, -200.0f}, {800.0f, 140.0f});
    auto* asset = extra->AddComponent<AssetInfoSlot>();
    // The icons and counts hang under an inner object that the toggler controls. The AssetInfoSlot
    // sits on the outer one and so stays active when the rewards are hidden.
    GameObject* shown = Stretch(Ui("Rewards", extra->transform()));
    asset->imgReward1Icon = Sprite(shown->transform(), "Reward1Icon", {-300.0f, 0.0f}, {90.0f, 90.0f});
    asset->txtReward1Count = Field(shown->transform(), "Reward1Count", {-150.0f, 0.0f}, {200.0f, 70.0f}, 36.0f);
    asset->imgReward2Icon = Sprite(shown->transform(), "Reward2Icon", {100.0f, 0.0f}, {90.0f, 90.0f});
    asset->txtReward2Count = Field(shown->transform(), "Reward2Count", {250.0f, 0.0f}, {200.0f, 70.0f}, 36.0f);
    auto* toggler = Stretch(Ui("Toggler", extra->transform()))->AddComponent<UI::ActiveToggler>();
    toggler->AddGroup(shown);
    toggler->Apply();
    asset->toggler = toggler;
    view->assetSlot = asset;
    (void)ButtonOn<UIPopGachaInfoView, &UIPopGachaInfoView::OnCloseSelf>(
        view, t, "BtnClose", "Lo_UI_Close", REWARD_POPUP_CENTRE, {0.0f, -450.0f}, {400.0f, 110.0f});
}

// The stage: four slots, odd ones on the left and even ones on the right, each with its spot on the stage and its
// spot off it; a tap anywhere plays on, the skip button ends the scene.
void BuildStory(GameObject& root) {
    auto* view = root.AddComponent<UIPopStoryView>();
    Transform* t = root.transform();
    view->imgBg = Stretch(Ui("Background", t))->AddComponent<platform::Image>();
    // Slots 1 and 2 are the lower pair and slots 3 and 4 the upper pair. The sign of x also picks
    // the side for leaving, so a spot on the centre line would count as right.
    const Vector2 spots[] = {{-250.0f, -300.0f}, {250.0f, -300.0f}, {-250.0f, 250.0f}, {250.0f, 250.0f}};
    for (int i = 0; i < 4; ++i) {
        const Vector2 at = spots[i];
        // The holders are small markers without a picture. Their names count from 1 while the
        // lists count from 0: In_3 is inHolders[2] at (-250, 250), and its partner Out_3 is
        // outHolders[2] at (-900, 250). The shared y keeps the way between them horizontal.
        GameObject* in = Place(Ui("In_" + std::to_string(i + 1), t), REWARD_POPUP_CENTRE, at, {10.0f, 10.0f});
        GameObject* out = Place(Ui("Out_" + std::to_string(i + 1), t), REWARD_POPUP_CENTRE,
                                {at.x < 0.0f ? -900.0f : 900.0f, at.y}, {10.0f, 10.0f});
        view->inHolders.emplace_back(Rect(in));
        view->outHolders.emplace_back(Rect(out));
    }
    TapAnywhere<UIPopStoryView, &UIPopStoryView::OnBtn>(view, t);
    (void)ButtonOn<UIPopStoryView, &UIPopStoryView::OnBtnClickSkip>(
        view, t, "BtnSkip", "Lo_UI_Skip", REWARD_POPUP_CENTRE, {380.0f, 840.0f}, {240.0f, 100.0f});
}

// The bubble animator sits on the root, while the figure and the bubble hang under a body of fixed
// size. The body's top edge is at 210 and the bubble, 220 high and centred at 330, starts at 220,
// so it floats 10 above the body.
void BuildSpeeker(GameObject& root) {
    auto* speeker = root.AddComponent<UIStorySpeeker>();
    auto* bubbleAnimator = root.AddComponent<platform::Animator>();
    bubbleAnimator->runtimeAnimatorController(UIAnimatorLibrary::Get("StoryBubble"));
    speeker->animDialog = bubbleAnimator;
    Transform* t =
        Place(Ui("Body", root.transform()), REWARD_POPUP_CENTRE, {0.0f, 0.0f}, {300.0f, 420.0f})->transform();
    GameObject* body = Stretch(Ui("Spine", t));
    body->AddComponent<platform::SkeletonGraphic>();
    speeker->spine = body->AddComponent<UISpineRenderer>();
    GameObject* bubble = Place(Ui("Bubble", t), REWARD_POPUP_CENTRE, {0.0f, 330.0f}, {560.0f, 220.0f});
    (void)Picture(bubble, "UI/Popup_Panel");
    UI::UIText* text = Field(bubble->transform(), "Text", {0.0f, 0.0f}, {520.0f, 190.0f}, 34.0f);
    speeker->txtDialog = text;
    // The typewriter goes on the same object as the text it belongs to, and the speaker keeps
    // pointers to both.
    speeker->typewriter = text->gameObject()->AddComponent<platform::TextTypewriter>();
}

}  // namespace

// Ties each popup's parameter type to its builder, so a popup is found by the type of its
// parameters. The speaker and the tile have no such type and are registered under a name instead.
void RewardPopupTemplates::Register() {
    Popup<UIPopRewardPageParam>(&BuildRewardPage);
    Popup<UIPopOpenRewardResultParam>(&BuildRewardResult);
    Popup<UIPopGachaInfoParam>(&BuildGachaInfo);
    Popup<UIPopOpenRewardBoxParam>(&BuildRewardBox);
    Popup<UIPopStoryParam>(&BuildStory);
    platform::Prefab::Register(UIPopStoryView::SPEEKER_TEMPLATE, &BuildSpeeker);
    platform::Prefab::Register(std::string(PoolTemplates::UI_SLOT_FOLDER) + "/" + UIRewardSlot::NAME, &BuildRewardSlot);
    // These four classes are the ones whose objects get an animator above. A further animated slot
    // whose clips call methods by name needs its own call here.
    UIRewardSlot::RegisterMessages();
    UIPopRewardPageSlot::RegisterMessages();
    UIPopRewardBoxSlot::RegisterMessages();
    UIStorySpeeker::RegisterMessages();
}
