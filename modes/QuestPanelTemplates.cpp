/*
 * Supplies the quest panel in two ways. The sub-quest slot becomes a registered template, to be
 * instantiated by path as often as needed, while the main quest bar and the row for the sub-quests
 * are built at once under a given holder and returned. In each case the component goes onto the
 * object first and its fields are then filled with the parts made below it. Taps are wired through
 * TapOn to methods of that component.
 */
#include "modes/QuestPanelTemplates.h"

#include <string>

#include "flow/PoolTemplates.h"
#include "modes/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/Slider.h"
#include "ui/tabs/UIMainQuest.h"
#include "ui/tabs/UISubQuest.h"
#include "ui/tabs/UISubQuestHandler.h"
#include "ui/text/TMPText.h"
#include "ui/toggler/ActiveToggler.h"

namespace QuestPanelTemplates {

namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using TemplateParts::Field;
using TemplateParts::GaugeBar;
using TemplateParts::Picture;
using TemplateParts::Place;
using TemplateParts::Rect;
using TemplateParts::Stretch;
using TemplateParts::Text;
using TemplateParts::Ui;

constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr float SLOT_WIDTH = 320.0f;
constexpr float SLOT_HEIGHT = 110.0f;

// Leaves the image without a sprite, for icons that depend on the quest or its reward; fixed
// pictures go through Picture with a path.
platform::Image* Icon(Transform* parent, const char* name, Vector2 offset, Vector2 size) {
    GameObject* object = Place(Ui(name, parent), CENTRE, offset, size);
    return object->AddComponent<platform::Image>();
}

// A bar whose fill rectangle follows its value; the fill image is answered too.
platform::Slider* Bar(Transform* parent, Vector2 offset, Vector2 size, platform::Image** fillImage = nullptr) {
    return GaugeBar(Place(Ui("Slider", parent), CENTRE, offset, size), fillImage);
}

template <class T, auto Click>
void TapOn(T* target, GameObject* object, platform::Image* look) {
    // The look becomes the button's target graphic, so it should be an image on the same object,
    // as it is in every call here. The listener holds its target weakly, and a tap after the
    // target is gone does nothing.
    auto* button = object->AddComponent<platform::Button>();
    button->targetGraphic(look);
    (void)button->onClick().AddListener([self = platform::WeakRef<T>(target)] {
        if (T* t = self.get()) (t->*Click)();
    });
}

void BuildSubQuest(GameObject& root) {
    auto* slot = root.AddComponent<UISubQuest>();
    slot->anim = root.AddComponent<platform::Animator>();
    // The slot's size is set on Body and not on the root. The root carries the component, the
    // animator and the toggler, and its own rectangle is left to whoever places the slot.
    Transform* t = Place(Ui("Body", root.transform()), CENTRE, {0.0f, 0.0f}, {SLOT_WIDTH, SLOT_HEIGHT})->transform();
    GameObject* frame = Stretch(Ui("Slot", t));
    slot->imgSlot = frame->AddComponent<platform::Image>();
    auto* shine = frame->AddComponent<platform::ShineEffect>();
    shine->loop = true;
    shine->interval = 1.0f;
    slot->shiny = shine;
    TapOn<UISubQuest, &UISubQuest::OnBtnClick>(slot, frame, slot->imgSlot.get());
    slot->imgQuestIcon = Icon(t, "QuestIcon", {-122.0f, 0.0f}, {64.0f, 64.0f});
    // The goal takes two lines above the bar, never running into it.
    slot->txtQuestInfo = Field(t, "QuestInfo", {10.0f, 20.0f}, {196.0f, 52.0f}, 16.0f);
    // Counted from their middles, the goal text ends at 20 - 26 = -6 and the bar begins at -31 + 9
    // = -22, so 16 units stay free between them.
    slot->slider = Bar(t, {10.0f, -31.0f}, {196.0f, 18.0f});
    // Has the bar's exact offset and size and is made after it, so the numbers are drawn on top of
    // the bar.
    slot->txtQuestCount = Field(t, "QuestCount", {10.0f, -31.0f}, {196.0f, 18.0f}, 14.0f);
    slot->imgRewardIcon = Icon(t, "RewardIcon", {134.0f, 0.0f}, {44.0f, 44.0f});
    // The completion marker: a check over the reward while the quest waits to be collected.
    GameObject* marker = Place(Ui("Complete", t), CENTRE, {134.0f, 30.0f}, {30.0f, 30.0f});
    (void)Picture(marker, "UI/Noti_Dot");
    auto* toggler = root.AddComponent<UI::ActiveToggler>();
    toggler->AddGroup(marker);
    // No Apply runs here, so the flag and the marker's real state are both set by hand. They must
    // agree, or the marker would show before the toggler is first switched.
    toggler->_toggle = false;
    marker->SetActive(false);
    slot->toggler = toggler;
}

}  // namespace

void Register() {
    const std::string path = std::string(PoolTemplates::UI_ITEMS_FOLDER) + "/" + UISubQuest::TEMPLATE_NAME;
    // The lookup makes repeated calls harmless: the second finds the path taken and leaves the
    // first registration in place.
    if (platform::Prefab::Find(path) == nullptr) platform::Prefab::Register(path, &BuildSubQuest);
}

UIMainQuest* BuildMainQuest(Transform* holder) {
    GameObject* object = Place(Ui("MainQuest", holder), {0.5f, 1.0f}, {0.0f, -35.0f}, {1000.0f, 70.0f});
    Transform* t = object->transform();
    auto* bar = object->AddComponent<UIMainQuest>();
    platform::Image* back = Picture(Stretch(Ui("Back", t)), "UI/MsgBox_Panel");
    TapOn<UIMainQuest, &UIMainQuest::OnBtnWorldMap>(bar, back->gameObject(), back);
    bar->txtWorldName = Field(t, "WorldName", {-250.0f, 12.0f}, {460.0f, 36.0f}, 26.0f);
    platform::Image* fill = nullptr;
    // The fill image comes back through the pointer because it belongs to a child of the bar. The
    // view needs it beside the slider, which only handles the value.
    bar->slider = Bar(t, {120.0f, -14.0f}, {520.0f, 22.0f}, &fill);
    bar->imgFill = fill;
    bar->txtCount = Field(t, "Count", {120.0f, -14.0f}, {520.0f, 24.0f}, 20.0f);
    // The reward icon doubles as the ending button: it acts only at the last world once cleared.
    platform::Image* reward = Icon(t, "RewardIcon", {430.0f, 0.0f}, {60.0f, 60.0f});
    TapOn<UIMainQuest, &UIMainQuest::OnBtnEnding>(bar, reward->gameObject(), reward);
    bar->rewardIcon = reward;
    // Lies at the same offset as the reward icon and, at 110 by 60, covers its 60 by 60
    // completely. Being made later it is on top, so while it shows it takes the tap and
    // OnBtnEnding cannot be reached.
    GameObject* next = Place(Ui("GoNextWorld", t), CENTRE, {430.0f, 0.0f}, {110.0f, 60.0f});
    platform::Image* nextLook = Picture(next, "UI/Button");
    TapOn<UIMainQuest, &UIMainQuest::OnBtnClearInfo>(bar, next, nextLook);
    // Placed on the bar's object and not on the button it hides, so it stays active while the
    // button is off.
    auto* toggler = object->AddComponent<UI::ActiveToggler>();
    toggler->AddGroup(next);
    toggler->_toggle = false;
    next->SetActive(false);
    bar->goNextWorldToggler = toggler;
    return bar;
}

UISubQuestHandler* BuildSubQuests(Transform* holder, bool belowBar) {
    // The main bar is 70 high and centred at -35, so it ends at -70. At -130 this row, 110 high,
    // begins at -75, just below it; without the bar it moves up to begin at -5.
    GameObject* object =
        Place(Ui("SubQuests", holder), {0.5f, 1.0f}, {0.0f, belowBar ? -130.0f : -60.0f}, {1000.0f, SLOT_HEIGHT});
    // The row starts without slots; only its place and its handler are made here.
    return object->AddComponent<UISubQuestHandler>();
}

}  // namespace QuestPanelTemplates
