/*
 * Builds message box requests, shows them and reports which button ended them. A Set function
 * fills a Param, Param::Open hands it to a canvas, and OnOpen turns it into texts, an icon and
 * buttons cloned from a hidden template. Button taps, the back key and the blind all lead to
 * CloseWithButton, which runs the callback before asking the canvas to close the box. Items,
 * buttons and the back action last for one opening and are released in OnClose. RegisterTemplate
 * builds the node tree, whose names and group order the other methods depend on.
 */
#include "ui/window/MsgBox.h"

#include <algorithm>
#include <string>

#include "Tessary/Log/LogEx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteManifest.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/CentredNode.h"
#include "ui/window/UICanvas.h"
#include "ui/window/UIGame.h"

namespace {

using ButtonType = MsgBox::ButtonType;

// The template's nodes are built with this width and the item height below, and the layout code
// steps by them, so changing a value moves both together.
constexpr float BUTTON_WIDTH = 300.0f;
constexpr float BUTTON_GAP = 40.0f;
constexpr float ITEM_HEIGHT = 80.0f;

// The box's buttons in the order they are added.
constexpr ButtonType BUTTON_ORDER[] = {ButtonType::Cancel, ButtonType::Confirm, ButtonType::No, ButtonType::Yes};

// Expects a single flag: a combination such as ConfirmCancel matches no case and gives an empty
// caption.
const char* CaptionOf(ButtonType type) {
    switch (type) {
        case ButtonType::Cancel: return MsgBox::CAPTION_CANCEL;
        case ButtonType::Confirm: return MsgBox::CAPTION_CONFIRM;
        case ButtonType::No: return MsgBox::CAPTION_NO;
        case ButtonType::Yes: return MsgBox::CAPTION_YES;
        default: return "";
    }
}

// A null object, a missing child and a child without a label all give null, so the result of
// AddItem can be passed in unchecked.
platform::Label* ChildLabel(platform::GameObject* object, std::string_view name) {
    if (object == nullptr) return nullptr;
    platform::Transform* child = object->transform()->Find(name);
    return child == nullptr ? nullptr : child->gameObject()->GetComponent<platform::Label>();
}

platform::Image* ChildImage(platform::GameObject* object, std::string_view name) {
    if (object == nullptr) return nullptr;
    platform::Transform* child = object->transform()->Find(name);
    return child == nullptr ? nullptr : child->gameObject()->GetComponent<platform::Image>();
}

void ShowText(const platform::WeakRef<UI::ActiveToggler>& toggler, int index,
              const platform::WeakRef<platform::Label>& label, const std::string& text) {
    if (label) label->text(text);
    // The group's visibility follows the text, so an empty title or message hides its node.
    if (toggler) toggler->SetToggle(index, !text.empty());
}

}  // namespace

// --- creators ---

std::unique_ptr<MsgBox::Param> MsgBox::Set(const std::string& title, const std::string& msg, ButtonType buttonType,
                                           ButtonCallback buttonCB, IconType iconType) {
    // Parameters are pooled, so this one may carry values from an earlier box; the assignments
    // below replace them.
    auto param = UIObject::NewParam<Param>();
    param->title = title;
    param->msg = msg;
    param->icon = iconType;
    param->button = buttonType;
    param->buttonCB = std::move(buttonCB);
    param->openAni = AniType::Elastic;
    param->closeAni = AniType::Fade;
    param->autoClose = false;
    param->holdGamePlay = false;
    param->ignoreClickBlind = false;
    param->onlyOnce = false;
    return param;
}

namespace {

// Turns two plain callbacks into one that receives the button. With Confirm wanted, a Confirm
// click runs onIt, and every other result, including the Cancel sent by the back key, runs
// onOther.
MsgBox::ButtonCallback OnlyOn(ButtonType wanted, std::function<void()> onIt, std::function<void()> onOther = {}) {
    // With nothing to run, an empty callback is returned, which CloseWithButton skips.
    if (!onIt && !onOther) return {};
    return [wanted, onIt = std::move(onIt), onOther = std::move(onOther)](ButtonType clicked) {
        if (clicked == wanted) {
            if (onIt) onIt();
        } else if (onOther) {
            onOther();
        }
    };
}

}  // namespace

std::unique_ptr<MsgBox::Param> MsgBox::SetOkConfirm(const std::string& title, const std::string& msg,
                                                    std::function<void()> onConfirm) {
    // There is no second callback, so leaving this box by the back key closes it without telling
    // the caller.
    return Set(title, msg, ButtonType::Confirm, OnlyOn(ButtonType::Confirm, std::move(onConfirm)), IconType::Confirm);
}

// onCancel also runs when the box is dismissed by the back key or the blind, since both report
// Cancel.
std::unique_ptr<MsgBox::Param> MsgBox::SetOkConfirmCancel(const std::string& title, const std::string& msg,
                                                          std::function<void()> onConfirm,
                                                          std::function<void()> onCancel) {
    return Set(title, msg, ButtonType::ConfirmCancel,
               OnlyOn(ButtonType::Confirm, std::move(onConfirm), std::move(onCancel)), IconType::Confirm);
}

std::unique_ptr<MsgBox::Param> MsgBox::SetWarnConfirm(const std::string& title, const std::string& msg,
                                                      std::function<void()> onConfirm) {
    return Set(title, msg, ButtonType::Confirm, OnlyOn(ButtonType::Confirm, std::move(onConfirm)), IconType::Warning);
}

std::unique_ptr<MsgBox::Param> MsgBox::SetWarnConfirmCancel(const std::string& title, const std::string& msg,
                                                            std::function<void()> onConfirm,
                                                            std::function<void()> onCancel) {
    return Set(title, msg, ButtonType::ConfirmCancel,
               OnlyOn(ButtonType::Confirm, std::move(onConfirm), std::move(onCancel)), IconType::Warning);
}

// The back key and the blind report Cancel, not No. OnlyOn sends every result except Yes to the
// second callback, so those dismissals run onClickNo as well.
std::unique_ptr<MsgBox::Param> MsgBox::SetYesNo(const std::string& title, const std::string& msg,
                                                std::function<void()> onClickYes, std::function<void()> onClickNo) {
    return Set(title, msg, ButtonType::YesNo, OnlyOn(ButtonType::Yes, std::move(onClickYes), std::move(onClickNo)),
               IconType::Confirm);
}

std::unique_ptr<MsgBox::Param> MsgBox::SetModal(const std::string& title, const std::string& msg,
                                                ButtonType buttonType, ButtonCallback buttonCB, IconType iconType) {
    auto param = Set(title, msg, buttonType, std::move(buttonCB), iconType);
    // Has to follow Set, which turns the flag off.
    param->holdGamePlay = true;
    return param;
}

std::unique_ptr<MsgBox::Param> MsgBox::SetAutoClose(float duration, const std::string& title, const std::string& msg,
                                                    IconType iconType, bool onlyOnce) {
    // Has neither buttons nor a callback, so nothing is reported when the timer or a dismissal
    // closes the box.
    auto param = Set(title, msg, ButtonType::None, {}, iconType);
    param->autoClose = true;
    param->autoCloseTime = duration;
    param->onlyOnce = onlyOnce;
    return param;
}

// --- openers ---

MsgBox* MsgBox::Param::Open(std::unique_ptr<Param> param) { return Open(std::move(param), UIGame::In()); }

MsgBox* MsgBox::Param::Open(std::unique_ptr<Param> param, UICanvas* canvas) {
    // Refuses to open without a canvas or a parameter, or when an onlyOnce box finds another
    // message box open. The parameter is handed to DelParam on this path because no canvas takes
    // it over.
    if (canvas == nullptr || !param || (param->onlyOnce && canvas->IsOpened(UIID::MsgBox))) {
        UIObject::DelParam(std::move(param));
        return nullptr;
    }
    // Ownership moves to the canvas here; the box itself only borrows a raw pointer in OnOpen.
    return dynamic_cast<MsgBox*>(canvas->Open(UIID::MsgBox, std::move(param)));
}

MsgBox* MsgBox::Param::Open(std::unique_ptr<Param> param, platform::Component* component) {
    return Open(std::move(param), UICanvas::FindCanvas(component));
}

// --- the box ---

void MsgBox::OnAwake() {
    // The template button is an ordinary node in the row, so it is hidden and only its clones are
    // shown.
    if (buttonPrefab) buttonPrefab->SetActive(false);
}

void MsgBox::OnOpen(UIObject::IParam* param) {
    UIObject::OnOpen(param);
    // Borrowed while the box is open and cleared in OnClose. It is null when the parameter is
    // missing or of another type.
    _msgParam = dynamic_cast<Param*>(param);
    if (_msgParam == nullptr) LogEx::E(Log::UI, "MsgBox opened without its parameter");
    // Takes the place of a missing parameter, so the box still opens, with the defaults of Param.
    static const Param empty;
    const Param& p = _msgParam != nullptr ? *_msgParam : empty;

    platform::WeakRef<MsgBox> self = this;
    // The shared pointer is kept because OnClose passes the same one to Remove. The weak reference
    // inside lets the action do nothing once the box is gone.
    _backAction = std::make_shared<std::function<void()>>([self] {
        if (self) self->OnAndroidBack();
    });
    Tessary::Window::AndroidBack::Push(_backAction);

    ShowText(toggleText, 0, title, p.title);
    ShowText(toggleText, 1, msg, p.msg);
    if (toggleIcons) {
        // Cleared first, so an icon left on by an earlier opening does not show beside the new
        // one.
        toggleIcons->SetToggleAll(false);
        // Groups count from zero and None has no group, hence the minus one: an icon value of 1
        // selects group 0 and 2 selects group 1.
        if (p.icon != IconType::None) toggleIcons->SetToggle(static_cast<int>(p.icon) - 1, true);
    }
    // Hides the whole button row when no button is asked for, as with SetAutoClose.
    if (toggleContent) toggleContent->SetToggle(1, p.button != ButtonType::None);
    // ConfirmCancel adds Cancel and then Confirm. The order of addition is also the order from
    // left to right, because LayOutButtons walks the map in that order.
    for (ButtonType type : BUTTON_ORDER) {
        if (HasFlag(p.button, type)) (void)AddButton(type, CaptionOf(type));
    }
    buttonClicked = ButtonType::None;
    // The item list starts hidden and AddItem switches it on, so items have to be added after the
    // box has opened.
    if (toggleContent) toggleContent->SetToggle(0, false);
    if (p.autoClose) CloseDelay(p.autoCloseTime);
}

platform::Button* MsgBox::AddButton(ButtonType type, const std::string& caption) {
    if (!buttonPrefab) return nullptr;
    // Cloned under the template's own parent, so the new button lands in the same row.
    platform::GameObject* object = platform::Object::Instantiate(*buttonPrefab, buttonPrefab->transform()->parent());
    if (object == nullptr) return nullptr;
    object->name(std::string("Button") + CaptionOf(type));
    // Must come before SetButton and LayOutButtons, which find the buttons only through this map.
    _buttonMap.emplace_back(type, object);
    // The template was switched off in OnAwake, so its clone is switched on here.
    object->SetActive(true);
    auto* button = object->GetComponent<platform::Button>();
    if (button == nullptr) button = object->AddComponent<platform::Button>();
    if (auto* image = object->GetComponent<platform::Image>()) button->targetGraphic(image);
    (void)button->onClick().AddListener([self = platform::WeakRef<MsgBox>(this), type] {
        if (self) self->CloseWithButton(type);
    });
    if (!caption.empty()) SetButton(type, caption);
    // The row is centred as a whole, so each addition moves the earlier buttons too.
    LayOutButtons();
    return button;
}

void MsgBox::SetButton(ButtonType type, const std::string& caption) {
    for (const auto& [each, object] : _buttonMap) {
        // The loop does not stop at a match, so a type that was added twice gets the caption on
        // both buttons.
        if (each != type) continue;
        if (platform::Label* label = ChildLabel(object.get(), "Text")) label->text(caption);
    }
}

void MsgBox::LayOutButtons() {
    std::vector<platform::GameObject*> live;
    for (const auto& entry : _buttonMap) {
        // Buttons already destroyed are left out, so the remaining ones close up and stay centred.
        if (entry.second) live.push_back(entry.second.get());
    }
    const float width = static_cast<float>(live.size()) * BUTTON_WIDTH +
                        static_cast<float>(live.empty() ? 0 : live.size() - 1) * BUTTON_GAP;
    // The centre of the first button. Two buttons span 2 * 300 + 40 = 640, so x starts at -320 +
    // 150 = -170 and the second lands at -170 + 340 = 170; a single button sits at 0.
    float x = -width / 2.0f + BUTTON_WIDTH / 2.0f;
    for (platform::GameObject* object : live) {
        if (auto* rect = dynamic_cast<platform::RectTransform*>(object->transform())) {
            rect->anchoredPosition(platform::Vector2(x, rect->anchoredPosition().y));
        }
        x += BUTTON_WIDTH + BUTTON_GAP;
    }
}

std::vector<MsgBox::ButtonType> MsgBox::buttonOrder() const {
    std::vector<std::pair<size_t, ButtonType>> bySibling;
    for (const auto& [type, object] : _buttonMap) {
        // The order comes from the hierarchy rather than from the map, so it reflects any later
        // rearrangement of the nodes.
        if (object) bySibling.emplace_back(object->transform()->GetSiblingIndex(), type);
    }
    std::sort(bySibling.begin(), bySibling.end());
    std::vector<ButtonType> out;
    for (const auto& [index, type] : bySibling) out.push_back(type);
    return out;
}

platform::GameObject* MsgBox::AddItem(const std::string& itemName) {
    if (!itemListRoot) return nullptr;
    // The first call takes the children present at that moment as templates, keyed by name, and
    // hides them. OnClose leaves the flag set, so items added later are not mistaken for
    // templates.
    if (!_itemPrefabsTaken) {
        _itemPrefabsTaken = true;
        platform::Transform* root = itemListRoot.get();
        for (size_t i = 0; i < root->childCount(); ++i) {
            platform::GameObject* child = root->GetChild(i)->gameObject();
            _itemPrefabs.emplace(child->name(), child);
            child->SetActive(false);
        }
    }
    const auto it = _itemPrefabs.find(itemName);
    if (it == _itemPrefabs.end() || !it->second) {
        LogEx::E(Log::UI, "MsgBox has no item template {0}", itemName);
        return nullptr;
    }
    // Reached only once a template is found, so an unknown name does not bring up an empty list.
    if (toggleContent) toggleContent->SetToggle(0, true);
    platform::GameObject* item = platform::Object::Instantiate(*it->second, itemListRoot.get());
    if (item == nullptr) return nullptr;
    if (auto* rect = dynamic_cast<platform::RectTransform*>(item->transform())) {
        // The list size is the new item's index, so this must run before the item is stored: the
        // first sits at 0, the second at -80 and the third at -160.
        rect->anchoredPosition(platform::Vector2(0.0f, -ITEM_HEIGHT * static_cast<float>(_itemList.size())));
    }
    _itemList.emplace_back(item);
    item->SetActive(true);
    return item;
}

platform::GameObject* MsgBox::AddItem_Headline(const std::string& text) {
    platform::GameObject* item = AddItem("Headline");
    if (platform::Label* label = ChildLabel(item, "Text")) label->text(text);
    return item;
}

// The child names must match those built in RegisterTemplate; a child that is not found is skipped
// and the item is still returned.
platform::GameObject* MsgBox::AddItem_Asset(const platform::Sprite* icon, int64_t num) {
    platform::GameObject* item = AddItem("Asset");
    if (platform::Image* image = ChildImage(item, "Icon")) image->sprite(icon);
    if (platform::Label* label = ChildLabel(item, "Text")) label->text(std::to_string(num));
    return item;
}

// In the template the first icon and number stand on the left and the second pair on the right.
platform::GameObject* MsgBox::AddItem_AssetToAsset(const platform::Sprite* icon1, int64_t num1,
                                                   const platform::Sprite* icon2, int64_t num2) {
    platform::GameObject* item = AddItem("AssetToAsset");
    if (platform::Image* image = ChildImage(item, "Icon1")) image->sprite(icon1);
    if (platform::Label* label = ChildLabel(item, "Text1")) label->text(std::to_string(num1));
    if (platform::Image* image = ChildImage(item, "Icon2")) image->sprite(icon2);
    if (platform::Label* label = ChildLabel(item, "Text2")) label->text(std::to_string(num2));
    return item;
}

void MsgBox::CloseWithButton(ButtonType type) {
    // A press that arrives after closing has begun is ignored, so a second tap during the closing
    // does not report another answer.
    if (isClosed || closingInProgress) return;
    // Stored before the callback runs, so the callback can already read it.
    buttonClicked = type;
    // A copy: the callback may close the box, which returns its parameter to the pool.
    ButtonCallback callback = _msgParam != nullptr ? _msgParam->buttonCB : ButtonCallback{};
    platform::WeakRef<MsgBox> self = this;
    if (callback) callback(type);
    // The callback may have destroyed the box, which the weak reference reveals. If it only closed
    // the box, Close() returns without doing anything.
    if (self) self->Close();
}

void MsgBox::OnAndroidBack() { CloseWithButton(ButtonType::Cancel); }

void MsgBox::OnClickBlind() {
    // This option stops taps on the blind only; the back key still cancels the box.
    if (_msgParam != nullptr && _msgParam->ignoreClickBlind) return;
    CloseWithButton(ButtonType::Cancel);
}

void MsgBox::PlayOpenAni() {
    // Starts from full alpha, since a fade from an earlier use may have left it lower. The fade
    // branch below lowers it again.
    if (cg) cg->alpha(1.0f);
    // Old tweens must be gone before localScale is read below, because a scale caught in
    // mid-animation would become the new end size.
    if (rt) platform::TweenRegistry::Kill(rt.get(), true);
    const AniType ani = _msgParam != nullptr ? _msgParam->openAni : AniType::Default;
    if ((ani == AniType::Default || ani == AniType::Elastic) && rt) {
        const platform::Vector3 end = rt->localScale();
        // Starts at a tenth of the final size: an end scale of 1 begins at 0.1 and springs back to
        // 1 within 0.3 seconds.
        rt->localScale(end * 0.1f);
        platform::TweenShortcuts::Scale(rt.get(), end, 0.3f).SetEase(platform::Ease::OutElastic).SetTarget(rt.get());
    } else if (ani == AniType::Fade && cg) {
        // The tween's functions hold the group weakly, so they do not touch it after it is
        // destroyed. Setting the group as target lets the Kill call in OnClose find the tween.
        platform::WeakRef<platform::CanvasGroup> group = cg;
        group->alpha(0.0f);
        platform::TweenRegistry::To<float>([group] { return group ? group->alpha() : 1.0f; },
                                           [group](float a) {
                                               if (group) group->alpha(a);
                                           },
                                           1.0f, 0.3f)
            .SetTarget(cg.get());
    }
}

void MsgBox::Close() {
    // Repeated calls are harmless, which CloseWithButton needs when its callback has already
    // closed the box.
    if (isClosed || closingInProgress || !uiCanvas) return;
    uiCanvas->Close(this);
}

void MsgBox::OnClose() {
    UIObject::OnClose();
    for (const auto& item : _itemList) {
        if (item) platform::Object::Destroy(item.get());
    }
    _itemList.clear();
    for (const auto& [type, object] : _buttonMap) {
        if (!object) continue;
        // Listeners go first, so a tap can't reach the box through a button that is being
        // destroyed.
        if (auto* button = object->GetComponent<platform::Button>()) button->onClick().RemoveAllListeners();
        platform::Object::Destroy(object.get());
    }
    _buttonMap.clear();
    // Ends the opening animation if it still runs, so it does not go on changing the panel after
    // the close.
    if (rt) platform::TweenRegistry::Kill(rt.get(), true);
    if (cg) platform::TweenRegistry::Kill(cg.get(), true);
    // Removes the very pointer pushed in OnOpen; the reset keeps a second OnClose from removing it
    // again.
    if (_backAction) {
        Tessary::Window::AndroidBack::Remove(_backAction);
        _backAction.reset();
    }
    // The parameter returns to the pool after closing, so the borrowed pointer must not outlive
    // this call. The other methods read null as having no options.
    _msgParam = nullptr;
}

// --- the template ---

namespace {

constexpr auto Node = &UI::CentredNode::Create;

platform::Label* LabelOn(platform::GameObject* object, float fontSize) {
    auto* label = object->AddComponent<platform::Label>();
    label->fontSize(fontSize);
    return label;
}

platform::Image* PictureOn(platform::GameObject* object, const char* path) {
    auto* image = object->AddComponent<platform::Image>();
    image->sprite(platform::SpriteManifest::LoadSprite(path));
    return image;
}

}  // namespace

void MsgBox::RegisterTemplate() {
    platform::Prefab::Register(TEMPLATE_PATH, [](platform::GameObject& root) {
        root.AddComponent<platform::Canvas>();
        auto* group = root.AddComponent<platform::CanvasGroup>();
        platform::GameObject* panel = Node("Panel", root.transform(), {0.0f, 0.0f}, {900.0f, 760.0f});
        (void)PictureOn(panel, "UI/MsgBox_Panel");
        platform::Transform* p = panel->transform();

        platform::GameObject* titleObject = Node("Title", p, {0.0f, 300.0f}, {820.0f, 90.0f});
        platform::GameObject* msgObject = Node("Message", p, {0.0f, 120.0f}, {820.0f, 200.0f});
        platform::GameObject* warning = Node("IconWarning", p, {0.0f, 220.0f}, {96.0f, 96.0f});
        (void)PictureOn(warning, "UI/MsgBox_IconWarning");
        // Shares its place with the warning icon, as OnOpen shows at most one of them.
        platform::GameObject* confirm = Node("IconConfirm", p, {0.0f, 220.0f}, {96.0f, 96.0f});
        (void)PictureOn(confirm, "UI/MsgBox_IconConfirm");

        // Every child of this node becomes an item template under its own name, so a new kind of
        // item needs a uniquely named node here.
        platform::GameObject* items = Node("Items", p, {0.0f, -20.0f}, {820.0f, 240.0f});
        platform::GameObject* headline = Node("Headline", items->transform(), {0.0f, 0.0f}, {820.0f, ITEM_HEIGHT});
        (void)LabelOn(Node("Text", headline->transform(), {0.0f, 0.0f}, {820.0f, ITEM_HEIGHT}), 36.0f);
        platform::GameObject* asset = Node("Asset", items->transform(), {0.0f, 0.0f}, {820.0f, ITEM_HEIGHT});
        (void)PictureOn(Node("Icon", asset->transform(), {-80.0f, 0.0f}, {64.0f, 64.0f}), "UI/MsgBox_ItemIcon");
        (void)LabelOn(Node("Text", asset->transform(), {60.0f, 0.0f}, {200.0f, ITEM_HEIGHT}), 36.0f);
        platform::GameObject* swap = Node("AssetToAsset", items->transform(), {0.0f, 0.0f}, {820.0f, ITEM_HEIGHT});
        (void)PictureOn(Node("Icon1", swap->transform(), {-280.0f, 0.0f}, {64.0f, 64.0f}), "UI/MsgBox_ItemIcon");
        (void)LabelOn(Node("Text1", swap->transform(), {-150.0f, 0.0f}, {180.0f, ITEM_HEIGHT}), 36.0f);
        (void)PictureOn(Node("Icon2", swap->transform(), {80.0f, 0.0f}, {64.0f, 64.0f}), "UI/MsgBox_ItemIcon");
        (void)LabelOn(Node("Text2", swap->transform(), {210.0f, 0.0f}, {180.0f, ITEM_HEIGHT}), 36.0f);

        platform::GameObject* row = Node("Buttons", p, {0.0f, -280.0f}, {820.0f, 120.0f});
        platform::GameObject* buttonTemplate = Node("Button", row->transform(), {0.0f, 0.0f}, {BUTTON_WIDTH, 110.0f});
        (void)PictureOn(buttonTemplate, "UI/MsgBox_Button");
        // SetButton looks this child up by the name Text in each clone.
        platform::GameObject* caption = Node("Text", buttonTemplate->transform(), {0.0f, 0.0f}, {BUTTON_WIDTH, 110.0f});
        (void)LabelOn(caption, 40.0f);

        auto* box = root.AddComponent<MsgBox>();
        // The opening scale acts on the panel alone, while the canvas group set below sits on the
        // root and fades the whole box. The cast requires Node to create objects with a
        // RectTransform.
        box->rt = static_cast<platform::RectTransform*>(p);
        box->cg = group;
        box->title = LabelOn(titleObject, 48.0f);
        box->msg = LabelOn(msgObject, 38.0f);
        box->itemListRoot = static_cast<platform::RectTransform*>(items->transform());
        box->buttonPrefab = buttonTemplate;
        // The order of the AddGroup calls fixes the indices used elsewhere: items 0 and buttons 1,
        // title 0 and message 1, warning 0 and confirm 1. Swapping two calls would switch the
        // wrong nodes.
        auto* content = root.AddComponent<UI::ActiveToggler>();
        content->AddGroup(items);
        content->AddGroup(row);
        auto* texts = root.AddComponent<UI::ActiveToggler>();
        texts->AddGroup(titleObject);
        texts->AddGroup(msgObject);
        auto* icons = root.AddComponent<UI::ActiveToggler>();
        icons->AddGroup(warning);
        icons->AddGroup(confirm);
        box->toggleContent = content;
        box->toggleText = texts;
        box->toggleIcons = icons;
    });
}
