/*
 * Builds the milestone bar as a tree of UI objects and wires its pieces to the components that
 * drive them. BuildMilestone makes the bar and its texts, then hangs the reward to the right of
 * the cell row and the balloon inside that row, and stores both in the bar. Taps on the rank and
 * on the reward both end in methods of the bar itself. Progress cells are not part of that tree:
 * Register files their builder under a row name, so it has to run before cells are requested by
 * that name.
 */
#include "modes/MilestoneTemplates.h"

#include "modes/EventPopupTemplates.h"
#include "modes/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "ui/UIAnimatorLibrary.h"
#include "ui/events/UIMilestone.h"
#include "ui/events/UIMilestoneBalloon.h"
#include "ui/events/UIMilestoneReward.h"
#include "ui/events/UISlotMileStoneProgress.h"
#include "ui/text/TMPText.h"
#include "ui/toggler/ActiveToggler.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

constexpr Vector2 MILESTONE_CENTRE = {0.5f, 0.5f};
// Used both as the size of the cell row and as the bar's progressWidth, so the two cannot drift
// apart. With CELLS_X at -80 the row runs from -440 to 280, which leaves 75 units before the
// reward's left edge at 355.
constexpr float CELLS_WIDTH = 720.0f;
constexpr float CELLS_X = -80.0f;
constexpr float CELLS_Y = -5.0f;

// Click is a member function fixed at compile time, so the listener captures nothing but a weak
// reference. Once the target is gone, a tap does nothing instead of calling into a dead component.
template <class T, auto Click>
void MilestoneTap(T* target, GameObject* object, platform::Image* look) {
    auto* button = object->AddComponent<platform::Button>();
    button->targetGraphic(look);
    (void)button->onClick().AddListener([self = platform::WeakRef<T>(target)] {
        if (T* t = self.get()) (t->*Click)();
    });
}

void BuildProgressCell(GameObject& root) {
    auto* cell = root.AddComponent<UISlotMileStoneProgress>();
    GameObject* body = Place(Ui("Body", root.transform()), MILESTONE_CENTRE, {0.0f, 0.0f}, {40.0f, 26.0f});
    // The cell is measured by its body, not by the pooled root. The fill is inset by 2 on the left
    // and right, so a 40-wide body leaves it 36.
    cell->rect = Rect(body);
    GameObject* fill = Stretch(Ui("Fill", body->transform()));
    Rect(fill)->offsetMin({2.0f, 0.0f});
    Rect(fill)->offsetMax({-2.0f, 0.0f});
    cell->imgProgress = fill->AddComponent<platform::Image>();
}

UIMilestoneReward* Reward(Transform* t, UIMilestone* bar) {
    GameObject* object = Place(Ui("Reward", t), MILESTONE_CENTRE, {420.0f, -10.0f}, {130.0f, 130.0f});
    auto* reward = object->AddComponent<UIMilestoneReward>();
    // The first entry is also the picture set at build time, so keep the two in step.
    reward->bgs = {"UI/MsgBox_ItemIcon", "UI/TopBar_Counter"};
    reward->imgBg = Picture(object, "UI/MsgBox_ItemIcon");
    reward->imgIcon = Place(Ui("Icon", object->transform()), MILESTONE_CENTRE, {0.0f, 0.0f}, {100.0f, 100.0f})
                          ->AddComponent<platform::Image>();
    auto* animator = object->AddComponent<platform::Animator>();
    animator->runtimeAnimatorController(UIAnimatorLibrary::Get("MilestoneReward"));
    reward->anim = animator;
    // The tap goes to the bar, not to the reward component, with the reward's background as the
    // button's graphic.
    MilestoneTap<UIMilestone, &UIMilestone::OnBtnReward>(bar, object, reward->imgBg.get());
    return reward;
}

UIMilestoneBalloon* Balloon(Transform* t) {
    // The balloon follows the current cell along the row (it stands among the cells), hanging under it; its
    // body is centred on it until the row's right end holds it back.
    GameObject* object = Place(Ui("Balloon", t), MILESTONE_CENTRE, {0.0f, -62.0f}, {10.0f, 10.0f});
    auto* balloon = object->AddComponent<UIMilestoneBalloon>();
    balloon->rtBalloon = Rect(object);
    GameObject* body = Place(Ui("Body", object->transform()), MILESTONE_CENTRE, {0.0f, 0.0f}, {300.0f, 66.0f});
    balloon->rtBody = Rect(body);
    (void)Picture(body, "UI/ShortMsg_Panel");
    Transform* bt = body->transform();
    balloon->imgIcon =
        Place(Ui("Icon", bt), MILESTONE_CENTRE, {-125.0f, 0.0f}, {44.0f, 44.0f})->AddComponent<platform::Image>();
    GameObject* bar = Place(Ui("Slider", bt), MILESTONE_CENTRE, {20.0f, -18.0f}, {240.0f, 16.0f});
    (void)Picture(bar, "UI/Booster_Gauge");
    auto* slider = bar->AddComponent<platform::Slider>();
    GameObject* fill = Stretch(Ui("Fill", bar->transform()));
    (void)Picture(fill, "UI/Booster_Fill");
    // The slider works on the fill's rect, so the rect is assigned before the value that starts it
    // empty.
    slider->fillRect(Rect(fill));
    slider->value(0.0f);
    balloon->slider = slider;
    balloon->txtExp = Field(bt, "Exp", {20.0f, 10.0f}, {250.0f, 32.0f}, 22.0f);
    // The pointer hangs from the balloon object rather than from the body, so it stays on the
    // current cell when the body is held back. The body's top is at 33 and the 16-high pointer,
    // centred at 42, starts at 34, just above it.
    GameObject* pointer = Place(Ui("Pointer", object->transform()), MILESTONE_CENTRE, {0.0f, 42.0f}, {16.0f, 16.0f});
    (void)Picture(pointer, "UI/Noti_Dot");
    auto* animator = object->AddComponent<platform::Animator>();
    animator->runtimeAnimatorController(UIAnimatorLibrary::Get("MilestoneBalloon"));
    balloon->anim = animator;
    return balloon;
}

}  // namespace

// The anchor is the middle of the parent's top edge. Moving down by half of HEIGHT, 115 of 230,
// brings the bar's own top level with that edge.
UIMilestone* MilestoneTemplates::BuildMilestone(Transform* parent) {
    GameObject* object = Place(Ui("Milestone", parent), {0.5f, 1.0f}, {0.0f, -HEIGHT / 2.0f}, {1000.0f, HEIGHT});
    auto* bar = object->AddComponent<UIMilestone>();
    Transform* t = object->transform();
    bar->spritesBg = {"UI/Nav_Back_GoldMine", "UI/Nav_Back_Galaxy", "UI/Nav_Back_DiamondMine"};
    bar->imgBg = Picture(Stretch(Ui("Bg", t)), "UI/Nav_Back_GoldMine");
    bar->txtLeftTime = Field(t, "LeftTime", {-220.0f, 80.0f}, {500.0f, 40.0f}, 26.0f);
    bar->txtProgress = Field(t, "Progress", {-80.0f, 36.0f}, {200.0f, 36.0f}, 26.0f);
    // The rank: a tap opens the ranking.
    GameObject* rank = Place(Ui("Rank", t), MILESTONE_CENTRE, {250.0f, 80.0f}, {180.0f, 48.0f});
    platform::Image* rankLook = Picture(rank, "UI/TopBar_Counter");
    bar->txtRank = Field(rank->transform(), "RankText", {0.0f, 0.0f}, {170.0f, 44.0f}, 28.0f);
    MilestoneTap<UIMilestone, &UIMilestone::OnBtnRank>(bar, rank, rankLook);
    GameObject* cells = Place(Ui("ProgressHolder", t), MILESTONE_CENTRE, {CELLS_X, CELLS_Y}, {CELLS_WIDTH, 26.0f});
    (void)Picture(cells, "UI/Booster_Gauge");
    bar->progressHolder = cells->transform();
    bar->progressWidth = CELLS_WIDTH;
    // The missed-marble badge, while the pass is not owned.
    GameObject* marble = Place(Ui("Marble", t), MILESTONE_CENTRE, {-450.0f, 30.0f}, {80.0f, 50.0f});
    (void)Picture(marble, "UI/Noti_Dot");
    bar->txtMarbleCount = Field(marble->transform(), "Count", {0.0f, 0.0f}, {80.0f, 44.0f}, 24.0f);
    bar->marbleToggler = TemplateParts::Shows(t, "MarbleToggler", marble);
    bar->reward = Reward(t, bar);
    // Parented to the cell row, not to the bar, so the balloon's x is in the same coordinates as
    // the cells it follows.
    bar->balloon = Balloon(cells->transform());
    return bar;
}

void MilestoneTemplates::Register() {
    UIMilestoneReward::RegisterMessages();
    UIMilestoneBalloon::RegisterMessages();
    Row("UISlotMileStoneProgress", &BuildProgressCell);
}
