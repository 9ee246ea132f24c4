/*
 * Builds the HUD elements in code and registers each builder as a prefab under its element's
 * TEMPLATE name. EnsureRegistered is the entry point and hands the Build functions to
 * RegisterOnce. Each builder except BuildDamage puts a UIFollower on the root, then the HUD
 * component, then creates the children and stores their parts in the component's fields. Box,
 * Fill, Words, Bar and Payment make the recurring pieces. Box offsets run from centre to centre,
 * so a child spans its offset plus or minus half its size.
 */
#include "ui/hud/HudTemplates.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/render/Animation.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "ui/widget/CentredNode.h"
#include "world/AnimationPlayer.h"
#include "rules/FocusObject.h"
#include "ui/button/ButtonRepeater.h"
#include "ui/factory/UIFactoryStat.h"
#include "ui/factory/UIBuyFactoryButton.h"
#include "ui/hud/HUDActionGage.h"
#include "ui/hud/HUDBuyFactoryButton.h"
#include "ui/hud/HUDDamage.h"
#include "ui/hud/HUDFactoryEvLvUp.h"
#include "ui/hud/HUDFactoryInfo.h"
#include "ui/hud/HUDFactorySlot.h"
#include "ui/hud/HUDJunkHpBar.h"
#include "ui/hud/HUDManagerSlot.h"
#include "ui/hud/HUDPackerMoney.h"
#include "ui/hud/HUDPopReward.h"
#include "ui/hud/HUDProductValue.h"
#include "ui/hud/HUDRewardBubble.h"
#include "ui/hud/HUDRushManagerSlot.h"
#include "ui/hud/HUDScrapCountBar.h"
#include "ui/hud/HUDTalkBox.h"
#include "ui/hud/HUDTruckMoneyBar.h"
#include "ui/hud/HUDTouchArrow.h"
#include "ui/widget/UINoti.h"
#include "ui/hud/HudAnimations.h"
#include "ui/hud/UIFollower.h"
#include "ui/lobby/UIBigsetText.h"
#include "ui/text/TMPText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/toggler/SpriteToggler.h"
#include "ui/widget/UIButtonPayment.h"

namespace {

using platform::GameObject;
using platform::Vector2;

// A path that already has a prefab keeps it, so registering again changes nothing, and a prefab
// registered earlier under the same path wins over the builder given here.
void RegisterOnce(const char* name, platform::Prefab::Builder builder) {
    const std::string path = std::string(HudTemplates::FOLDER) + "/" + name;
    if (platform::Prefab::Find(path) == nullptr) platform::Prefab::Register(path, std::move(builder));
}

// A rectangle of `size` whose centre stands at `offset` from the middle of the parent.
constexpr auto Box = &UI::CentredNode::Create;

platform::Image* Fill(GameObject* object, platform::Color color) {
    auto* image = object->AddComponent<platform::Image>();
    image->color(color);
    return image;
}

// The arrow that asks for a tap, pointing down at what to tap.
platform::Image* TapArrow(GameObject* object) {
    platform::Image* image = Fill(object, platform::Color::white());
    image->sprite(platform::SpriteManifest::LoadSprite("UI/Hud_TouchArrow"));
    image->raycastTarget(false);
    return image;
}

// The Label and the TMPText that works through it share one object. Callers get the TMPText and
// can reach the Label with GetComponent, as BuildTalkBox does.
UI::TMPText* Words(const std::string& name, platform::Transform* parent, Vector2 offset, Vector2 size, float fontSize) {
    GameObject* object = Box(name, parent, offset, size);
    auto* label = object->AddComponent<platform::Label>();
    label->fontSize(fontSize);
    return object->AddComponent<UI::TMPText>();
}

// A bar whose fill follows its value.
platform::Slider* Bar(const std::string& name, platform::Transform* parent, Vector2 offset, Vector2 size,
                      platform::Color color) {
    GameObject* object = Box(name, parent, offset, size);
    auto* slider = object->AddComponent<platform::Slider>();
    // The fill is a child of its own so that it can follow the value while the bar's rectangle
    // keeps its full size. The cast below holds because CreateWith builds the object on a
    // RectTransform.
    GameObject* fill = GameObject::CreateWith<platform::RectTransform>("Fill", object->transform());
    auto* rt = static_cast<platform::RectTransform*>(fill->transform());
    // Anchors at (0, 0) and (1, 1) with no size delta stretch the fill over the whole bar, for
    // instance 200 by 22 in the truck's bar.
    rt->anchorMin({0.0f, 0.0f});
    rt->anchorMax({1.0f, 1.0f});
    rt->sizeDelta({0.0f, 0.0f});
    (void)Fill(fill, color);
    // BuildTruckMoneyBar starts from this rectangle to find the fill's Image, so the two must stay
    // on one object.
    slider->fillRect(rt);
    return slider;
}

// The two parts fill the 150 wide row without a gap: the icon spans -75 to -35 and the value box
// -35 to 75. Widening one means moving the other.
UI::UIFactoryStat* FactoryStatRow(const std::string& name, platform::Transform* parent, Vector2 offset) {
    GameObject* object = Box(name, parent, offset, {150.0f, 44.0f});
    auto* stat = object->AddComponent<UI::UIFactoryStat>();
    stat->statIcon = Fill(Box("Icon", object->transform(), {-55.0f, 0.0f}, {40.0f, 40.0f}), platform::Color::white());
    stat->txtStatValue = Words("Value", object->transform(), {20.0f, 0.0f}, {110.0f, 44.0f}, 28.0f);
    return stat;
}

// A price button: its backdrop, the currency icon and the price text, a click reaching the payment widget.
struct PaymentParts {
    // Plain pointers for wiring an element during its build. The click listener, which outlives
    // the build, takes a WeakRef instead.
    GameObject* object;
    platform::Image* back;
    platform::Button* button;
    UI::UIButtonPayment* payment;
    platform::Image* icon;
    UI::TMPText* cost;
};
struct PaymentLayout {
    // The calls below fill this struct by position, and six of its fields are Vector2, so swapping
    // two of them still compiles. The first offset is from the parent's middle; the icon and cost
    // offsets are from the button's own middle.
    Vector2 offset, size;
    platform::Color color;
    Vector2 iconOffset, iconSize, costOffset, costSize;
    float fontSize;
};

PaymentParts Payment(const std::string& name, platform::Transform* parent, const PaymentLayout& l) {
    PaymentParts parts{};
    parts.object = Box(name, parent, l.offset, l.size);
    parts.back = Fill(parts.object, l.color);
    parts.button = parts.object->AddComponent<platform::Button>();
    parts.button->targetGraphic(parts.back);
    // The payment widget is given its icon and price text here. Callers get the loose parts too,
    // because they list them in a GrayToggler or switch the whole button off.
    parts.payment = parts.object->AddComponent<UI::UIButtonPayment>();
    parts.icon = Fill(Box("Icon", parts.object->transform(), l.iconOffset, l.iconSize), platform::Color::white());
    parts.payment->icon = parts.icon;
    parts.cost = Words("TxtCost", parts.object->transform(), l.costOffset, l.costSize, l.fontSize);
    parts.payment->txtCost = parts.cost;
    (void)parts.button->onClick().AddListener([ref = platform::WeakRef<UI::UIButtonPayment>(parts.payment)] {
        // A click that arrives after the widget is gone finds null and does nothing. The result of
        // AddListener is dropped, so nothing here removes the listener.
        if (UI::UIButtonPayment* p = ref.get()) p->OnClick();
    });
    return parts;
}

// A tutorial focus target of the HUD on the object.
FocusObject* Focus(GameObject* object, FocusObjectType type) {
    // The locate type is fixed to HUD, so callers choose only the type. They pass the object that
    // carries the Button, which makes the target the part to tap.
    FocusObject::Settings focus;
    focus.type = type;
    focus.locateType = FocusLocateType::HUD;
    return object->AddComponent<FocusObject>(focus);
}

// The visible parts hang under Panel rather than directly under the root, so the toggler can hide
// them all while the root and its components stay active.
void BuildFactoryInfo(GameObject& root) {
    root.AddComponent<UI::UIFollower>();
    auto* info = root.AddComponent<UI::HUDFactoryInfo>();
    info->anim = root.AddComponent<platform::Animator>();
    platform::Transform* panel = Box("Panel", root.transform(), {0.0f, 0.0f}, {420.0f, 150.0f})->transform();
    auto* toggler = root.AddComponent<UI::ActiveToggler>();
    toggler->AddGroup(panel->gameObject());
    // The panel is active as built, so the toggler's state is set to match. Where a toggler starts
    // off, its object is switched off instead, as with Noti below.
    toggler->_toggle = true;
    info->toggler = toggler;
    (void)Fill(panel->gameObject(), {0.08f, 0.1f, 0.14f, 0.85f});

    info->typeIcon = Fill(Box("TypeIcon", panel, {-175.0f, 40.0f}, {56.0f, 56.0f}), platform::Color::white());
    info->txtLv = Words("TxtLv", panel, {-90.0f, 40.0f}, {120.0f, 50.0f}, 34.0f);
    info->LvBackBonusTermBar = Bar("LvBackBonusTermBar", panel, {-90.0f, 6.0f}, {200.0f, 12.0f},
                                   {0.55f, 0.85f, 0.4f, 0.6f});
    // Same rectangle as the bar before it, but created later and opaque, so the back bar shows
    // only where its value runs past this one.
    info->LvFrontBonusTermBar = Bar("LvFrontBonusTermBar", panel, {-90.0f, 6.0f}, {200.0f, 12.0f},
                                    {0.3f, 0.75f, 0.25f, 1.0f});
    info->facStatMain = FactoryStatRow("FacStatMain", panel, {-120.0f, -40.0f});
    info->facStatSub = FactoryStatRow("FacStatSub", panel, {30.0f, -40.0f});

    const PaymentParts lvUp = Payment("BtnLvUp", panel,
                                      {{130.0f, 20.0f}, {150.0f, 100.0f}, {0.95f, 0.65f, 0.15f, 1.0f}, {-50.0f, 0.0f},
                                       {36.0f, 36.0f}, {15.0f, 0.0f}, {100.0f, 50.0f}, 28.0f});
    GameObject* buttonObject = lvUp.object;
    auto* back = lvUp.back;
    auto* button = lvUp.button;
    auto* icon = lvUp.icon;
    UI::TMPText* cost = lvUp.cost;
    info->uiButtonPayment = lvUp.payment;
    auto* repeater = buttonObject->AddComponent<ButtonRepeater>();
    repeater->button = button;
    info->repeater = repeater;
    auto* gray = buttonObject->AddComponent<UI::GrayToggler>();
    gray->Reset();
    // These lists decide what turns grey together: backdrop, currency icon, price and button. A
    // part added to the button later has to be listed here to follow.
    gray->images.push_back(platform::WeakRef<platform::Image>(back));
    gray->images.push_back(platform::WeakRef<platform::Image>(icon));
    gray->texts.push_back(platform::WeakRef<UI::UIText>(cost));
    gray->buttons.push_back(platform::WeakRef<platform::Button>(button));
    info->grayToggler = gray;

    info->focusObject = Focus(buttonObject, FocusObjectType::BtnFacLvUp);
}

void BuildBuyFactoryButton(GameObject& root) {
    root.AddComponent<UI::UIFollower>();
    auto* hud = root.AddComponent<UI::HUDBuyFactoryButton>();
    // The price row sits 20 below the middle and leaves the upper half to the type icon, which is
    // centred 25 above it and spans 1 to 49.
    const PaymentParts buy = Payment("BtnBuyFactory", root.transform(),
                                     {{0.0f, 0.0f}, {260.0f, 110.0f}, {0.25f, 0.65f, 0.95f, 1.0f}, {-60.0f, -20.0f},
                                      {36.0f, 36.0f}, {30.0f, -20.0f}, {150.0f, 50.0f}, 28.0f});
    GameObject* buttonObject = buy.object;
    auto* back = buy.back;
    auto* button = buy.button;
    auto* payment = buy.payment;
    UI::TMPText* cost = buy.cost;
    auto* gray = buttonObject->AddComponent<UI::GrayToggler>();
    gray->Reset();
    gray->images.push_back(platform::WeakRef<platform::Image>(back));
    gray->texts.push_back(platform::WeakRef<UI::UIText>(cost));
    gray->buttons.push_back(platform::WeakRef<platform::Button>(button));
    auto* widget = buttonObject->AddComponent<UI::UIBuyFactoryButton>();
    widget->paymentBuyFactory = payment;
    widget->grayToggler = gray;
    hud->buyFacButton = widget;
    hud->imgTypeIcon =
        Fill(Box("TypeIcon", buttonObject->transform(), {0.0f, 25.0f}, {48.0f, 48.0f}), platform::Color::white());

    // The round notice dot of every other button; it starts hidden, as its toggler starts off.
    GameObject* dot = Box("Noti", buttonObject->transform(), {120.0f, 45.0f}, {34.0f, 34.0f});
    platform::Image* dotImage = Fill(dot, platform::Color::white());
    dotImage->sprite(platform::SpriteManifest::LoadSprite("UI/Noti_Dot"));
    // The dot reaches 137 across and 62 up, while the button ends at 130 and 55. Not being a ray
    // target, it catches no taps on the 7 units that stick out.
    dotImage->raycastTarget(false);
    dot->SetActive(false);
    // The toggler is on the button and not on the dot: on the object it switches off, it would be
    // switched off as well. The other ActiveTogglers here also sit outside their group.
    auto* notiToggler = buttonObject->AddComponent<UI::ActiveToggler>();
    notiToggler->AddGroup(dot);
    auto* noti = buttonObject->AddComponent<UI::UINoti>();
    noti->toggler = notiToggler;
    hud->noti = noti;

    hud->focusObj = Focus(buttonObject, FocusObjectType::UIButtonBuyFactory);
}

// A round button on `holder`, running `click` on the element while it stands.
template <class T>
platform::Button* RoundButton(T* hud, GameObject* holder, platform::Color color, void (T::*click)()) {
    auto* back = Fill(holder, color);
    auto* button = holder->AddComponent<platform::Button>();
    button->targetGraphic(back);
    (void)button->onClick().AddListener([ref = platform::WeakRef<T>(hud), click] {
        if (T* h = ref.get()) (h->*click)();
    });
    return button;
}

void BuildFactorySlot(GameObject& root) {
    root.AddComponent<UI::UIFollower>();
    auto* slot = root.AddComponent<UI::HUDFactorySlot>();
    GameObject* holder = Box("Holder", root.transform(), {0.0f, 0.0f}, {80.0f, 80.0f});
    slot->holder = holder;
    (void)RoundButton(slot, holder, {0.2f, 0.2f, 0.2f, 0.7f}, &UI::HUDFactorySlot::OnBtnClick);
    slot->imgPlus = Fill(Box("Plus", holder->transform(), {0.0f, 0.0f}, {56.0f, 56.0f}), platform::Color::white());
    slot->focusObj = Focus(holder, FocusObjectType::HUDFactorySlot);
}

void BuildManagerSlot(GameObject& root) {
    root.AddComponent<UI::UIFollower>();
    auto* slot = root.AddComponent<UI::HUDManagerSlot>();
    GameObject* holder = Box("Holder", root.transform(), {0.0f, 0.0f}, {100.0f, 100.0f});
    slot->holder = holder;
    (void)RoundButton(slot, holder, {0.2f, 0.2f, 0.2f, 0.4f}, &UI::HUDManagerSlot::OnBtnClick);
    // Centred 80 above the middle, the arrow spans 56 to 104 and so floats 6 above the holder's
    // top edge at 50.
    GameObject* arrow = Box("TouchArrow", holder->transform(), {0.0f, 80.0f}, {48.0f, 48.0f});
    (void)TapArrow(arrow);
    auto* arrowToggler = holder->AddComponent<UI::ActiveToggler>();
    arrowToggler->AddGroup(arrow);
    slot->toggleTouchArrow = arrowToggler;
    slot->focusObj = Focus(holder, FocusObjectType::HUDManagerSlot);
}

void BuildActionGage(GameObject& root) {
    root.AddComponent<UI::UIFollower>();
    auto* gage = root.AddComponent<UI::HUDActionGage>();
    gage->cg = root.AddComponent<platform::CanvasGroup>();
    GameObject* back = Box("Back", root.transform(), {0.0f, 0.0f}, {120.0f, 18.0f});
    (void)Fill(back, {0.1f, 0.1f, 0.1f, 0.7f});
    // The front is 4 smaller than the back both ways, which leaves a border of 2 all round. Its
    // colour is read from the element, so the element has to be added first.
    auto* front = Fill(Box("Front", back->transform(), {0.0f, 0.0f}, {116.0f, 14.0f}), gage->colorCharging);
    // A Filled image draws only a share of itself, so the gauge moves by its fill amount and not
    // by being resized.
    front->type(platform::Image::Type::Filled);
    gage->front = front;
    GameObject* mark = Box("Auto", root.transform(), {-72.0f, 0.0f}, {24.0f, 24.0f});
    (void)Fill(mark, gage->colorAuto);
    gage->autoMark = mark;
}

void BuildTouchArrow(GameObject& root) {
    root.AddComponent<UI::UIFollower>();
    root.AddComponent<UI::HUDTouchArrow>();
    (void)TapArrow(Box("Arrow", root.transform(), {0.0f, 40.0f}, {56.0f, 56.0f}));
}

void BuildScrapCountBar(GameObject& root) {
    root.AddComponent<UI::UIFollower>();
    auto* bar = root.AddComponent<UI::HUDScrapCountBar>();
    (void)Fill(Box("Back", root.transform(), {0.0f, 0.0f}, {170.0f, 48.0f}), {0.08f, 0.1f, 0.14f, 0.8f});
    bar->icon = Fill(Box("Icon", root.transform(), {-60.0f, 0.0f}, {40.0f, 40.0f}), platform::Color::white());
    bar->txtValue = Words("TxtValue", root.transform(), {20.0f, 0.0f}, {120.0f, 44.0f}, 28.0f);
}

void BuildJunkHpBar(GameObject& root) {
    root.AddComponent<UI::UIFollower>();
    auto* bar = root.AddComponent<UI::HUDJunkHpBar>();
    bar->canvasGroup = root.AddComponent<platform::CanvasGroup>();
    (void)Fill(Box("Frame", root.transform(), {0.0f, 0.0f}, {224.0f, 28.0f}), {0.05f, 0.05f, 0.05f, 0.85f});
    // The children are made from back to front: frame, back bar, front bar, text. The 224 by 28
    // frame shows as a border of 2 around the 220 by 24 bars, and the pale bar shows where the
    // front value is lower than its own.
    bar->back = Bar("Back", root.transform(), {0.0f, 0.0f}, {220.0f, 24.0f}, {1.0f, 0.9f, 0.9f, 1.0f});
    bar->front = Bar("Front", root.transform(), {0.0f, 0.0f}, {220.0f, 24.0f}, {0.9f, 0.2f, 0.15f, 1.0f});
    bar->txtValue = Words("TxtValue", root.transform(), {0.0f, 0.0f}, {220.0f, 24.0f}, 20.0f);
}

void BuildTalkBox(GameObject& root) {
    root.AddComponent<UI::UIFollower>();
    auto* box = root.AddComponent<UI::HUDTalkBox>();
    (void)Fill(Box("Bubble", root.transform(), {0.0f, 0.0f}, {320.0f, 90.0f}), {1.0f, 1.0f, 1.0f, 0.95f});
    UI::TMPText* msg = Words("TxtMsg", root.transform(), {0.0f, 0.0f}, {300.0f, 80.0f}, 24.0f);
    // Set on the label itself: the text part finds its label only once the box first wakes.
    msg->gameObject()->GetComponent<platform::Label>()->color({0.1f, 0.1f, 0.1f, 1.0f});
    box->txtMsg = msg;
}

void BuildProductValue(GameObject& root) {
    root.AddComponent<UI::UIFollower>();
    auto* value = root.AddComponent<UI::HUDProductValue>();
    value->anim = root.AddComponent<platform::Animator>();
    value->imgIcon = Fill(Box("Icon", root.transform(), {-50.0f, 0.0f}, {36.0f, 36.0f}), platform::Color::white());
    value->txtAmount = Words("TxtAmount", root.transform(), {20.0f, 0.0f}, {110.0f, 40.0f}, 26.0f);
}

// World space: the number sits under the world's HUD parent and is sized in world units.
void BuildDamage(GameObject& root) {
    auto* damage = root.AddComponent<UI::HUDDamage>();
    // The label is on a child that the element keeps as its holder, so the number can move without
    // moving the root.
    GameObject* moving = GameObject::Create("Holder", root.transform());
    auto* label = moving->AddComponent<platform::Label>();
    // In world units, hence 0.6 where the other elements use 20 to 34.
    label->fontSize(0.6f);
    damage->holder = moving->transform();
    damage->txtDmg = label;
}

void BuildTruckMoneyBar(GameObject& root) {
    root.AddComponent<UI::UIFollower>();
    auto* bar = root.AddComponent<UI::HUDTruckMoneyBar>();
    bar->cg = root.AddComponent<platform::CanvasGroup>();
    // The bar starts in the charging colour read from the element, so the element has to be added
    // first. UpdateColor sets the colour from then on.
    platform::Slider* slider = Bar("Slider", root.transform(), {0.0f, 0.0f}, {200.0f, 22.0f}, bar->colorCharging);
    bar->sliderBar = slider;
    // The element colours the bar through the fill's Image, which Bar does not return, so it is
    // found by way of the fill rectangle. Without one, imageFill stays unset and UpdateColor does
    // nothing.
    if (platform::RectTransform* fill = slider->fillRect()) {
        bar->imageFill = fill->gameObject()->GetComponent<platform::Image>();
    }
    bar->icon = Fill(Box("Icon", root.transform(), {-120.0f, 0.0f}, {36.0f, 36.0f}), platform::Color::white());
    bar->txtValue = Words("TxtValue", root.transform(), {0.0f, 30.0f}, {200.0f, 36.0f}, 24.0f);
}

void BuildPackerMoney(GameObject& root) {
    root.AddComponent<UI::UIFollower>();
    auto* money = root.AddComponent<UI::HUDPackerMoney>();
    (void)Fill(Box("Back", root.transform(), {0.0f, 0.0f}, {200.0f, 48.0f}), {0.08f, 0.1f, 0.14f, 0.8f});
    money->icon = Fill(Box("Icon", root.transform(), {-75.0f, 0.0f}, {40.0f, 40.0f}), platform::Color::white());
    UI::TMPText* words = Words("TxtValue", root.transform(), {20.0f, 0.0f}, {150.0f, 44.0f}, 28.0f);
    // The element's text field is given a UIBigsetText and not the TMPText itself, so that
    // component is put on the same object and pointed at the words.
    auto* wallet = words->gameObject()->AddComponent<UIBigsetText>();
    wallet->txtValue = words;
    money->txtValue = wallet;
}

// The clip of data/HudAnimations.json that moves the "Body" child and, by its end, ends the element.
platform::Animation* AuthoredClip(GameObject& root, const char* name) {
    // The component is returned even when no clip is found. HudAnimations::Clip has then logged
    // the reason, and the component is left without a clip.
    auto* clips = root.AddComponent<platform::Animation>();
    if (auto clip = HudAnimations::Clip(name)) clips->clip(std::move(clip));
    return clips;
}

void BuildPopReward(GameObject& root) {
    root.AddComponent<UI::UIFollower>();
    auto* pop = root.AddComponent<UI::HUDPopReward>();
    // Icon and amount are children of Body, so the clip moves them as one. Curves address their
    // target by path, so renaming this child means changing the clip data too.
    platform::Transform* body = GameObject::CreateWith<platform::RectTransform>("Body", root.transform())->transform();
    pop->imgIcon = Fill(Box("Icon", body, {-45.0f, 0.0f}, {36.0f, 36.0f}), platform::Color::white());
    pop->txtAmount = Words("TxtAmount", body, {20.0f, 0.0f}, {110.0f, 40.0f}, 28.0f);
    auto* player = root.AddComponent<AnimationPlayer>();
    // The template name doubles as the clip's name, so the entry in the JSON must be called the
    // same.
    player->anim(AuthoredClip(root, UI::HUDPopReward::TEMPLATE));
    pop->animPlayer = player;
}

void BuildFactoryEvLvUp(GameObject& root) {
    // Done before the clip is attached below, since clip events name the functions they call.
    UI::HUDFactoryEvLvUp::RegisterMessages();
    root.AddComponent<UI::UIFollower>();
    auto* effect = root.AddComponent<UI::HUDFactoryEvLvUp>();
    platform::Transform* body = GameObject::CreateWith<platform::RectTransform>("Body", root.transform())->transform();
    (void)Fill(Box("Back", body, {0.0f, 0.0f}, {200.0f, 56.0f}), {0.35f, 0.2f, 0.55f, 0.85f});
    effect->statIcon = Fill(Box("StatIcon", body, {-65.0f, 0.0f}, {44.0f, 44.0f}), platform::Color::white());
    effect->txtRatio = Words("TxtRatio", body, {25.0f, 0.0f}, {130.0f, 50.0f}, 32.0f);
    effect->anim = AuthoredClip(root, UI::HUDFactoryEvLvUp::TEMPLATE);
}

void BuildRewardBubble(GameObject& root) {
    root.AddComponent<UI::UIFollower>();
    auto* bubble = root.AddComponent<UI::HUDRewardBubble>();
    bubble->cg = root.AddComponent<platform::CanvasGroup>();
    bubble->anim = root.AddComponent<platform::Animator>();
    GameObject* holder = Box("Holder", root.transform(), {0.0f, 0.0f}, {150.0f, 110.0f});
    bubble->holderTr = holder->transform();
    auto* back = Fill(holder, {1.0f, 1.0f, 1.0f, 0.9f});
    (void)RoundButton(bubble, holder, back->color(), &UI::HUDRewardBubble::OnTakeReward);
    bubble->icon = Fill(Box("Icon", root.transform(), {0.0f, 18.0f}, {48.0f, 48.0f}), platform::Color::white());
    UI::TMPText* amount = Words("TxtAmount", root.transform(), {0.0f, -22.0f}, {140.0f, 36.0f}, 26.0f);
    amount->color({0.1f, 0.1f, 0.1f, 1.0f});
    bubble->txtAmount = amount;
    // The gauge spans -68 to -56, just under the holder's lower edge at -55, and its front leaves
    // a border of 2.
    GameObject* gauge = Box("Gage", root.transform(), {0.0f, -62.0f}, {140.0f, 12.0f});
    (void)Fill(gauge, {0.1f, 0.1f, 0.1f, 0.7f});
    auto* front = Fill(Box("Front", gauge->transform(), {0.0f, 0.0f}, {136.0f, 8.0f}), platform::Color::white());
    front->type(platform::Image::Type::Filled);
    bubble->front = front;
    auto* toggler = holder->AddComponent<UI::SpriteToggler>();
    toggler->image = back;
    bubble->toggleRcvable = toggler;
    bubble->focusObject = Focus(holder, FocusObjectType::HUDRewardBubble);
}

void BuildRushManagerSlot(GameObject& root) {
    root.AddComponent<UI::UIFollower>();
    auto* slot = root.AddComponent<UI::HUDRushManagerSlot>();
    // There are two levels: Holder groups the seat with the payment button and carries their
    // togglers, while the seat has the click, the package mark and the focus target.
    GameObject* holder = Box("Holder", root.transform(), {0.0f, 0.0f}, {110.0f, 110.0f});
    slot->holder = holder;
    GameObject* seat = Box("SlotHolder", holder->transform(), {0.0f, 0.0f}, {100.0f, 100.0f});
    slot->slotHolder = seat->transform();
    (void)RoundButton(slot, seat, {0.2f, 0.2f, 0.2f, 0.5f}, &UI::HUDRushManagerSlot::OnClickBtn);
    // A package seat shows the package's box: the package, not gems, opens it.
    GameObject* packageMark = Box("ImgSlot", seat->transform(), {0.0f, 0.0f}, {64.0f, 64.0f});
    platform::Image* packageBox = Fill(packageMark, platform::Color::white());
    packageBox->sprite(platform::SpriteManifest::LoadSprite("Sprites/package_box_gold"));
    // The box lies over the seat's button, so it must let the tap through.
    packageBox->raycastTarget(false);
    auto* markToggler = holder->AddComponent<UI::ActiveToggler>();
    markToggler->AddGroup(packageMark);
    packageMark->SetActive(false);  // as the toggler starts: off until the seat is drawn
    slot->imgSlotToggler = markToggler;

    // The button hangs below the seat: it spans -97 to -53, and the seat ends at -50.
    const PaymentParts pay = Payment("BtnPayment", holder->transform(),
                                     {{0.0f, -75.0f}, {130.0f, 44.0f}, {0.3f, 0.7f, 0.95f, 1.0f}, {-40.0f, 0.0f},
                                      {32.0f, 32.0f}, {15.0f, 0.0f}, {90.0f, 40.0f}, 24.0f});
    slot->paymentBtn = pay.payment;
    auto* paymentToggler = holder->AddComponent<UI::ActiveToggler>();
    paymentToggler->AddGroup(pay.object);
    pay.object->SetActive(false);
    slot->palymentBtntoggler = paymentToggler;

    (void)Focus(seat, FocusObjectType::HUDRushManagerSlot);
}

}  // namespace

// The calls do not depend on each other's order, and repeating the whole function adds nothing,
// because RegisterOnce skips paths already taken. A new element needs its own line here, or its
// builder is never registered.
void HudTemplates::EnsureRegistered() {
    RegisterOnce(UI::HUDRushManagerSlot::TEMPLATE, BuildRushManagerSlot);
    RegisterOnce(UI::HUDPopReward::TEMPLATE, BuildPopReward);
    RegisterOnce(UI::HUDFactoryEvLvUp::TEMPLATE, BuildFactoryEvLvUp);
    RegisterOnce(UI::HUDRewardBubble::TEMPLATE, BuildRewardBubble);
    RegisterOnce(UI::HUDPackerMoney::TEMPLATE, BuildPackerMoney);
    RegisterOnce(UI::HUDTruckMoneyBar::TEMPLATE, BuildTruckMoneyBar);
    RegisterOnce(UI::HUDScrapCountBar::TEMPLATE, BuildScrapCountBar);
    RegisterOnce(UI::HUDJunkHpBar::TEMPLATE, BuildJunkHpBar);
    RegisterOnce(UI::HUDTalkBox::TEMPLATE, BuildTalkBox);
    RegisterOnce(UI::HUDProductValue::TEMPLATE, BuildProductValue);
    RegisterOnce(UI::HUDDamage::TEMPLATE, BuildDamage);
    RegisterOnce(UI::HUDActionGage::TEMPLATE, BuildActionGage);
    RegisterOnce(UI::HUDTouchArrow::TEMPLATE, BuildTouchArrow);
    RegisterOnce(UI::HUDFactorySlot::TEMPLATE, BuildFactorySlot);
    RegisterOnce(UI::HUDManagerSlot::TEMPLATE, BuildManagerSlot);
    RegisterOnce(UI::HUDFactoryInfo::TEMPLATE, BuildFactoryInfo);
    RegisterOnce(UI::HUDBuyFactoryButton::TEMPLATE, BuildBuyFactoryButton);
}
