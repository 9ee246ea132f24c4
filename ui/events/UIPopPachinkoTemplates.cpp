/*
 * Builds the pachinko popup and its reward effect in code and registers both as prefabs. Small
 * helpers create a sized, placed child and add a picture, label or button to it; BuildPopup then
 * assembles the screen under the root and stores each part in the view's fields, which the view
 * later reads by position or by reference. The order in which reward boxes are added is part of
 * the contract, since the view uses a board slot number directly as an index into them.
 */
#include "ui/events/UIPopPachinkoTemplates.h"

#include <string>

#include "flow/PoolTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/events/UIPachinkoNormalReward.h"
#include "ui/events/UIPachinkoRewardEffect.h"
#include "ui/events/UIPachinkoScrollingBox.h"
#include "ui/events/UIPachinkoScrollingObjects.h"
#include "ui/events/UIPopPachinkoParam.h"
#include "ui/events/UIPopPachinkoView.h"
#include "ui/tabs/UISubQuestHandler.h"
#include "ui/toggler/ActiveToggler.h"

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Transform;
using platform::Vector2;

// Size and position are set here, before any component is added, so Press can read the size back
// for its caption.
GameObject* Element(Transform* parent, const std::string& name, Vector2 size, Vector2 at) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = go->GetComponent<RectTransform>();
    rect->sizeDelta(size);
    rect->anchoredPosition(at);
    return go;
}

platform::Image* Picture(GameObject* go, platform::Color color) {
    auto* image = go->AddComponent<platform::Image>();
    image->color(color);
    return image;
}

// The label gets a child object of its own, so a parent that already carries a picture can still
// have text.
platform::Label* Text(Transform* parent, Vector2 size, Vector2 at, float fontSize) {
    auto* label = Element(parent, "Text", size, at)->AddComponent<platform::Label>();
    label->fontSize(fontSize);
    return label;
}

// Makes go a button that calls Method on the view. The listener keeps a bare view pointer, so the
// button must not outlive the view; here both belong to the same popup root. The caption fills the
// button, taking its size from go's rectangle.
template <auto Method>
void Press(GameObject* go, UIPopPachinkoView* view, const std::string& caption) {
    Picture(go, platform::Color(0.24f, 0.45f, 0.82f, 1.0f));
    go->AddComponent<platform::Button>()->onClick().AddListener([view] { (view->*Method)(); });
    Text(go->transform(), go->GetComponent<RectTransform>()->sizeDelta(), Vector2(), 40.0f)->text(caption);
}

void BuildPopup(GameObject& root) {
    auto* view = root.AddComponent<UIPopPachinkoView>();
    Transform* r = root.transform();
    // In event world type order, starting at type 1: the view shows entry type - 1, so type 2 gets
    // the second sprite. Reordering the list changes which world gets which banner.
    view->bgSprites = {"pachinko_frame_goldmine", "pachinko_frame_galaxy", "pachinko_frame_diamondmine"};
    view->imgBg = Picture(Element(r, "Banner", Vector2(1080, 180), Vector2(0, 870)), platform::Color::white());

    // The reward boxes over the board's gift boxes: four fixed, then the strip.
    const float y = -560.0f;
    // Box i stands at x = -400 + 200 * i, giving -400, -200, 0 and 200, and the strip takes 2 *
    // 200 = 400. With boxes 180 wide, 20 is left between neighbours.
    const float step = 200.0f;
    for (int i = 0; i < 4; ++i) {
        GameObject* box = Element(r, "RewardBox_" + std::to_string(i),
                                  Vector2(UIPopPachinkoTemplates::BOX_SIZE, UIPopPachinkoTemplates::BOX_SIZE),
                                  Vector2(-2.0f * step + step * static_cast<float>(i), y));
        Picture(box, platform::Color(0.95f, 0.85f, 0.55f, 1.0f));
        auto* normal = box->AddComponent<UIPachinkoNormalReward>();
        normal->imgIcon = Element(box->transform(), "Icon", Vector2(110, 110), Vector2(0, 20))
                              ->AddComponent<platform::Image>();
        normal->txtProfit = Text(box->transform(), Vector2(180, 50), Vector2(0, -60), 34.0f);
        // An empty holder 120 above the box's position; the view spawns reward effects under it,
        // so they appear over the box that was hit.
        normal->effectHolder = Element(box->transform(), "Effects", Vector2(), Vector2(0, 120))->transform();
        // Position in this list is the slot number, so the fixed boxes take 0 to 3.
        view->rewardBoxTr.emplace_back(box);
    }
    GameObject* strip = Element(r, "RewardStrip", Vector2(UIPopPachinkoTemplates::BOX_SIZE, UIPopPachinkoTemplates::BOX_SIZE),
                                Vector2(2.0f * step, y));
    Picture(strip, platform::Color(0.85f, 0.65f, 0.95f, 1.0f));
    auto* scrolling = strip->AddComponent<UIPachinkoScrollingObjects>();
    // The strip has one holder for all its scrolling boxes, so an effect stays put whichever box
    // is passing.
    scrolling->effectHolder = Element(strip->transform(), "Effects", Vector2(), Vector2(0, 120))->transform();
    for (int i = 0; i < UIPopPachinkoTemplates::STRIP_BOXES; ++i) {
        // The boxes are 150 tall and stand at y = 0, 150 and 300, so they touch without gaps.
        // Changing the height means changing the step with it.
        GameObject* go = Element(strip->transform(), "ScrollBox_" + std::to_string(i), Vector2(150, 150),
                                 Vector2(0, 150.0f * static_cast<float>(i)));
        auto* box = go->AddComponent<UIPachinkoScrollingBox>();
        box->rect = go->GetComponent<RectTransform>();
        box->imgBg = Picture(go, platform::Color::white());
        box->imgIcon = Element(go->transform(), "Icon", Vector2(90, 90), Vector2(0, 15))->AddComponent<platform::Image>();
        box->txtProfit = Text(go->transform(), Vector2(150, 40), Vector2(0, -50), 28.0f);
        scrolling->scrollBoxs.emplace_back(box);
    }
    // Added after the fixed boxes, which makes the strip slot 4. With four normal reward keys it
    // is also the first box left without a key, and the view starts that one with OnEnter instead
    // of OnRefresh.
    view->rewardBoxTr.emplace_back(strip);

    // The event world's sub-quests, one pooled slot each, under the banner.
    view->subQuest = Element(r, "SubQuests", Vector2(1000, 110), Vector2(0, 725))->AddComponent<UISubQuestHandler>();

    GameObject* hint = Element(r, "TouchHint", Vector2(700, 90), Vector2(0, 605));
    Picture(hint, platform::Color(0.0f, 0.0f, 0.0f, 0.5f));
    // The view switches the whole hint object, so the dark backing and the text inside it appear
    // and disappear together.
    view->imgGetTouch = hint;
    view->textGetTouch = Text(hint->transform(), Vector2(700, 90), Vector2(), 44.0f);

    const float buttons = -800.0f;
    Press<&UIPopPachinkoView::OnClickDropBall>(Element(r, "BtnDrop", Vector2(360, 130), Vector2(0, buttons)), view,
                                               "DROP");
    GameObject* autoSwitch = Element(r, "BtnAuto", Vector2(220, 110), Vector2(-380, buttons));
    Press<&UIPopPachinkoView::OnClickToggleDropTypeState>(autoSwitch, view, "AUTO");
    // The switch's mark is a separate child in the toggler's group. The view sets the toggler from
    // the saved setting on entry, so the state built here does not matter.
    auto* toggler = autoSwitch->AddComponent<UI::ActiveToggler>();
    GameObject* on = Element(autoSwitch->transform(), "On", Vector2(40, 40), Vector2(80, 40));
    Picture(on, platform::Color(0.3f, 0.9f, 0.3f, 1.0f));
    toggler->_group.emplace_back(on);
    view->toggler = toggler;
    Press<&UIPopPachinkoView::OnReservationExit>(Element(r, "BtnClose", Vector2(220, 110), Vector2(380, buttons)),
                                                 view, "EXIT");

    // The panel shown while an exit is pending, with its own cancel button inside. The view hides
    // it on entry, so it need not be built inactive.
    GameObject* waiting = Element(r, "ReservationExit", Vector2(800, 260), Vector2(0, 0));
    Picture(waiting, platform::Color(0.0f, 0.0f, 0.0f, 0.6f));
    Press<&UIPopPachinkoView::OnClickCancelClose>(Element(waiting->transform(), "BtnCancel", Vector2(300, 100),
                                                          Vector2(0, -60)),
                                                  view, "CANCEL");
    view->reservationExit = waiting;
}

// The effect is a prefab of its own because the view spawns it from the UI pool for each ball that
// lands, with the icon and profit text as its parts.
void BuildEffect(GameObject& root) {
    auto* effect = root.AddComponent<UIPachinkoRewardEffect>();
    effect->imgIcon = Element(root.transform(), "Icon", Vector2(80, 80), Vector2())->AddComponent<platform::Image>();
    effect->txtProfit = Text(root.transform(), Vector2(200, 40), Vector2(0, -50), 30.0f);
}

void Add(const std::string& path, platform::Prefab::Builder build) {
    if (platform::Prefab::Find(path) == nullptr) platform::Prefab::Register(path, std::move(build));
}

}  // namespace

void UIPopPachinkoTemplates::EnsureRegistered() {
    // This joins to "UI/Popup/UIPopPachinko", the same path and name that the popup's parameter
    // sets, so the two must change together.
    Add(std::string(UIPopPachinkoParam::POPUP_PATH) + UIPopPachinkoParam::POPUP_NAME, &BuildPopup);
    // The slash is added here because the folder is joined without one of its own, and the name is
    // the constant the view spawns by.
    Add(std::string(PoolTemplates::UI_ITEMS_FOLDER) + "/" + UIPachinkoRewardEffect::NAME, &BuildEffect);
}
