#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/WeakRef.h"
#include "platform/engine/Prefab.h"
#include "platform/ui/Button.h"

namespace UI {
class ActiveToggler;
class UINoti;
class UIText;
}
namespace platform {
class Image;
class Label;
class RecyclingScrollList;
class RectTransform;
class Slider;
class Transform;
}  // namespace platform

// The pieces that the code-built screen templates are made of: rectangles placed on their parent, pictures from
// the sprite manifest, labels, self-localising captions and buttons bound to a component's operation.
namespace TemplateParts {

platform::GameObject* Ui(const std::string& name, platform::Transform* parent);
platform::RectTransform* Rect(platform::GameObject* object);
// Over the whole of the parent's rectangle.
platform::GameObject* Stretch(platform::GameObject* object);
// A rectangle of the given size whose centre stands at `offset` from the anchor point (fractions of the parent).
platform::GameObject* Place(platform::GameObject* object, platform::Vector2 anchor, platform::Vector2 offset,
                            platform::Vector2 size);
// An image showing the manifest's sprite at `path`.
platform::Image* Picture(platform::GameObject* object, const char* path);
// A gauge over the whole of its object whose fill follows its value, from 0; the fill's picture is answered too.
platform::Slider* GaugeBar(platform::GameObject* object, platform::Image** fillImage = nullptr);
platform::Label* Text(const std::string& name, platform::Transform* parent, const std::string& text = std::string());
// A label showing the text of the key, in the player's language, and again in a new one.
platform::Label* LocalText(const std::string& name, platform::Transform* parent, const std::string& key);
// A screen-space canvas on the object, kept over the whole screen; a higher order draws over a lower one.
void MakeCanvas(platform::GameObject* object, int order);
// A button picture with its caption (the text of the key; none for an empty key), placed on the parent.
platform::Button* CaptionButton(platform::Transform* parent, const std::string& name, const std::string& caption,
                                platform::Vector2 anchor, platform::Vector2 offset, platform::Vector2 size);

// A caption button whose click runs the target's operation while the target lives.
template <class T, auto Click>
platform::Button* ButtonOn(T* target, platform::Transform* parent, const std::string& name, const std::string& caption,
                           platform::Vector2 anchor, platform::Vector2 offset, platform::Vector2 size) {
    platform::Button* button = CaptionButton(parent, name, caption, anchor, offset, size);
    (void)button->onClick().AddListener([self = platform::WeakRef<T>(target)] {
        if (T* t = self.get()) (t->*Click)();
    });
    return button;
}

// A button with its caption, centred at `offset` from the middle of the view's screen.
template <class TView, auto Click>
platform::Button* ButtonFor(TView* view, const std::string& name, const std::string& caption,
                            platform::Vector2 offset) {
    return ButtonOn<TView, Click>(view, view->gameObject()->transform(), name, caption, {0.5f, 0.5f}, offset,
                                  {640.0f, 120.0f});
}

// A popup's shade over the screen behind it (which also keeps clicks from what is under it) and its panel.
void PopupBack(platform::GameObject& root, platform::Vector2 panelSize);
// The text of the key in the middle of the popup, at `offset`.
platform::Label* PopupText(platform::GameObject& root, const char* name, const char* key, platform::Vector2 offset);

// A toggler on its own holder (so several can share a parent) showing `on` while on and, when given, `off` while
// off; it starts off.
UI::ActiveToggler* Shows(platform::Transform* parent, const char* name, platform::GameObject* on,
                         platform::GameObject* off = nullptr);
// A red dot of `size` centred at `offset` from the middle of its parent, shown while its notice is on.
UI::UINoti* Dot(platform::Transform* parent, platform::Vector2 offset, float size = 40.0f);
// A caption of the key, centred at `offset` from the middle of the parent.
platform::Label* Caption(platform::Transform* parent, const char* name, const char* key, platform::Vector2 offset,
                         platform::Vector2 size, float fontSize = 40.0f);
// A text the code fills, centred at `offset` from the middle of the parent.
UI::UIText* Field(platform::Transform* parent, const char* name, platform::Vector2 offset, platform::Vector2 size,
                  float fontSize = 40.0f);

// A vertical recycling list over the rectangle at `offset` from the middle of the parent, its content clipped to
// it.
platform::RecyclingScrollList* VerticalList(platform::Transform* parent, const char* name, platform::Vector2 offset,
                                            platform::Vector2 size);

// A clipped window at `offset` from the middle of the parent whose pooled rows, `rowSize` each and `spacing`
// apart, stack down one to a line and scroll; answers where the rows go.
platform::Transform* ScrollingRows(platform::Transform* parent, const char* name, platform::Vector2 offset,
                                   platform::Vector2 size, platform::Vector2 rowSize, float spacing);

// The close button of a popup view, at `offset` from the middle of its screen.
template <class TView>
void CloseButton(TView* view, platform::Vector2 offset) {
    (void)ButtonOn<TView, &TView::OnCloseSelf>(view, view->gameObject()->transform(), "BtnClose", "Lo_UI_Close",
                                                {0.5f, 0.5f}, offset, {400.0f, 110.0f});
}

// A popup's template, under the path and name of its parameter class.
template <class TParam>
void Popup(void (*build)(platform::GameObject&)) {
    platform::Prefab::Register(std::string(TParam::POPUP_PATH) + TParam::POPUP_NAME, build);
}
// A row template of the row pool.
void Row(const char* name, void (*build)(platform::GameObject&));
// The two bars of a manager picker's suiting / other managers tabs ("ConformityOn", "NonConformityOn", each `size`
// at its offset from the centre) under one "ConformityToggler" that shows the suiting bar first.
UI::ActiveToggler* ConformityBars(platform::Transform* parent, platform::Vector2 onOffset, platform::Vector2 offOffset,
                                  platform::Vector2 size);

}  // namespace TemplateParts
