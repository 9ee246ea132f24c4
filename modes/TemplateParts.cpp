#include "modes/TemplateParts.h"

#include "Tessary/Text/StringEx.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "flow/PoolTemplates.h"
#include "ui/text/TMPText.h"
#include "ui/text/TMPTextLocal.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/UINoti.h"

namespace TemplateParts {

using platform::GameObject;
using platform::Transform;

GameObject* Ui(const std::string& name, Transform* parent) {
    return GameObject::CreateWith<platform::RectTransform>(name, parent);
}

platform::RectTransform* Rect(GameObject* object) { return static_cast<platform::RectTransform*>(object->transform()); }

GameObject* Stretch(GameObject* object) {
    platform::RectTransform* rt = Rect(object);
    rt->anchorMin({0.0f, 0.0f});
    rt->anchorMax({1.0f, 1.0f});
    rt->sizeDelta({0.0f, 0.0f});
    rt->anchoredPosition({0.0f, 0.0f});
    return object;
}

GameObject* Place(GameObject* object, platform::Vector2 anchor, platform::Vector2 offset, platform::Vector2 size) {
    platform::RectTransform* rt = Rect(object);
    rt->anchorMin(anchor);
    rt->anchorMax(anchor);
    rt->sizeDelta(size);
    rt->anchoredPosition(offset);
    return object;
}

platform::Image* Picture(GameObject* object, const char* path) {
    auto* image = object->AddComponent<platform::Image>();
    image->sprite(platform::SpriteManifest::LoadSprite(path));
    return image;
}

platform::Slider* GaugeBar(GameObject* object, platform::Image** fillImage) {
    (void)Picture(object, "UI/Booster_Gauge");
    auto* slider = object->AddComponent<platform::Slider>();
    GameObject* fill = Stretch(Ui("Fill", object->transform()));
    platform::Image* image = Picture(fill, "UI/Booster_Fill");
    slider->fillRect(Rect(fill));
    slider->value(0.0f);
    if (fillImage != nullptr) *fillImage = image;
    return slider;
}

platform::Label* Text(const std::string& name, Transform* parent, const std::string& text) {
    auto* label = Ui(name, parent)->AddComponent<platform::Label>();
    label->text(text);
    return label;
}

platform::Label* LocalText(const std::string& name, Transform* parent, const std::string& key) {
    platform::Label* label = Text(name, parent, StringEx::ToLang(key));
    label->gameObject()->AddComponent<UI::TMPTextLocal>()->localizeKey = key;
    return label;
}

void MakeCanvas(GameObject* object, int order) { object->AddComponent<platform::Canvas>()->sortingOrder(order); }

platform::Button* CaptionButton(Transform* parent, const std::string& name, const std::string& caption,
                                platform::Vector2 anchor, platform::Vector2 offset, platform::Vector2 size) {
    GameObject* object = Place(Ui(name, parent), anchor, offset, size);
    auto* image = Picture(object, "UI/Button");
    auto* button = object->AddComponent<platform::Button>();
    button->targetGraphic(image);
    if (!caption.empty()) {
        platform::Label* text = LocalText("Text", object->transform(), caption);
        Stretch(text->gameObject());
        text->fontSize(40.0f);
    }
    return button;
}

void PopupBack(GameObject& root, platform::Vector2 panelSize) {
    (void)Picture(Stretch(Ui("Shade", root.transform())), "UI/Popup_Shade");
    (void)Picture(Place(Ui("Panel", root.transform()), {0.5f, 0.5f}, {0.0f, 0.0f}, panelSize), "UI/Popup_Panel");
}

platform::Label* PopupText(GameObject& root, const char* name, const char* key, platform::Vector2 offset) {
    platform::Label* label = LocalText(name, root.transform(), key);
    Place(label->gameObject(), {0.5f, 0.5f}, offset, {820.0f, 120.0f});
    label->fontSize(44.0f);
    return label;
}

UI::ActiveToggler* Shows(Transform* parent, const char* name, GameObject* on, GameObject* off) {
    auto* toggler = Stretch(Ui(name, parent))->AddComponent<UI::ActiveToggler>();
    toggler->AddGroup(on);
    if (off != nullptr) {
        toggler->AddGroup(off);
        toggler->exclusive(on);
    }
    toggler->_toggle = false;
    toggler->Apply();
    return toggler;
}

UI::UINoti* Dot(Transform* parent, platform::Vector2 offset, float size) {
    GameObject* object = Place(Ui("Noti", parent), {0.5f, 0.5f}, offset, {size, size});
    GameObject* dot = Stretch(Ui("Dot", object->transform()));
    (void)Picture(dot, "UI/Noti_Dot");
    auto* noti = object->AddComponent<UI::UINoti>();
    noti->toggler = Shows(object->transform(), "Toggler", dot);
    return noti;
}

platform::Label* Caption(Transform* parent, const char* name, const char* key, platform::Vector2 offset,
                         platform::Vector2 size, float fontSize) {
    platform::Label* label = LocalText(name, parent, key);
    Place(label->gameObject(), {0.5f, 0.5f}, offset, size);
    label->fontSize(fontSize);
    return label;
}

UI::UIText* Field(Transform* parent, const char* name, platform::Vector2 offset, platform::Vector2 size,
                  float fontSize) {
    platform::Label* label = Text(name, parent);
    Place(label->gameObject(), {0.5f, 0.5f}, offset, size);
    label->fontSize(fontSize);
    auto* text = label->gameObject()->AddComponent<UI::TMPText>();
    // Bound now: a field under a part that starts hidden is written before it first wakes.
    text->textUI = label;
    return text;
}

void Row(const char* name, void (*build)(GameObject&)) {
    platform::Prefab::Register(std::string(PoolTemplates::UI_SLOT_FOLDER) + "/" + name, build);
}

UI::ActiveToggler* ConformityBars(Transform* parent, platform::Vector2 onOffset, platform::Vector2 offOffset,
                                  platform::Vector2 size) {
    GameObject* on = Place(Ui("ConformityOn", parent), {0.5f, 0.5f}, onOffset, size);
    (void)Picture(on, "UI/Booster_Fill");
    GameObject* off = Place(Ui("NonConformityOn", parent), {0.5f, 0.5f}, offOffset, size);
    (void)Picture(off, "UI/Booster_Fill");
    auto* tabs = Stretch(Ui("ConformityToggler", parent))->AddComponent<UI::ActiveToggler>();
    tabs->AddGroup(on);
    tabs->AddGroup(off);
    tabs->exclusive(on);
    tabs->_toggle = true;
    tabs->Apply();
    return tabs;
}

}  // namespace TemplateParts

platform::Transform* TemplateParts::ScrollingRows(platform::Transform* parent, const char* name,
                                                  platform::Vector2 offset, platform::Vector2 size,
                                                  platform::Vector2 rowSize, float spacing) {
    platform::GameObject* list = Place(Ui(name, parent), {0.5f, 0.5f}, offset, size);
    (void)list->AddComponent<platform::RectMask2D>();
    Picture(list, "UI/Popup_Panel")->color(platform::Color(1.0f, 1.0f, 1.0f, 0.0f));
    platform::GameObject* rows = Place(Ui("Content", list->transform()), {0.5f, 1.0f}, {0.0f, 0.0f}, {rowSize.x, 0.0f});
    Rect(rows)->pivot({0.5f, 1.0f});
    // Pooled rows have no rectangle of their own: the grid gives each its cell.
    auto* grid = rows->AddComponent<platform::GridLayoutGroup>();
    grid->cellSize = rowSize;
    grid->spacing = {0.0f, spacing};
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    auto* fit = rows->AddComponent<platform::ContentSizeFitter>();
    fit->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = list->AddComponent<platform::ScrollRect>();
    scroll->content = Rect(rows);
    scroll->horizontal = false;
    scroll->movementType = platform::ScrollRect::MovementType::Clamped;
    return rows->transform();
}

platform::RecyclingScrollList* TemplateParts::VerticalList(platform::Transform* parent, const char* name,
                                                           platform::Vector2 offset, platform::Vector2 size) {
    platform::GameObject* view = Place(Ui(name, parent), {0.5f, 0.5f}, offset, size);
    view->AddComponent<platform::RectMask2D>();
    platform::GameObject* content = Ui("Content", view->transform());
    auto* scroll = view->AddComponent<platform::ScrollRect>();
    scroll->content = Rect(content);
    scroll->horizontal = false;
    scroll->movementType = platform::ScrollRect::MovementType::Clamped;
    auto* list = view->AddComponent<platform::RecyclingScrollList>();
    list->scrollRect = scroll;
    list->spacing = 10.0f;
    return list;
}
