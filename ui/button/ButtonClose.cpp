/*
 * Passes a button's click to the OnClose of the nearest popup view above it. Awake looks up the
 * widgets and the view, and the click listener lives from OnEnable to OnDisable.
 */
#include "ui/button/ButtonClose.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/UIPopupView.h"

namespace UI {

namespace {

// Starts at the given transform itself, so a view on the button's own object wins over one on a
// parent.
UIPopupView* NearestPopupView(platform::Transform* from) {
    for (platform::Transform* t = from; t != nullptr; t = t->parent()) {
        platform::GameObject* go = t->gameObject();
        for (size_t i = 0; i < go->componentCount(); ++i)
            if (auto* view = dynamic_cast<UIPopupView*>(go->GetComponentAt(i))) return view;
    }
    return nullptr;
}

}  // namespace

void ButtonClose::Reset() {
    if (!_button) _button = gameObject()->GetComponent<platform::Button>();
}

void ButtonClose::Awake() {
    if (!_button) _button = gameObject()->GetComponent<platform::Button>();
    if (!_image) _image = gameObject()->GetComponent<platform::Image>();
    _root = NearestPopupView(transform());
}

void ButtonClose::OnEnable() {
    // The listener captures a raw this, so OnDisable must remove it before the component goes
    // away.
    if (_button) listener_ = _button->onClick().AddListener([this] { OnButtonClick(); });
}

void ButtonClose::OnDisable() {
    if (_button && listener_ != 0) _button->onClick().RemoveListener(listener_);
    // Zero stands for no listener, which makes a repeated OnDisable harmless to the button.
    listener_ = 0;
}

void ButtonClose::OnButtonClick() {
    // The view may have come later than the button (a template built in code): look again.
    if (_root == nullptr) _root = NearestPopupView(transform());
    if (_root != nullptr) _root->OnClose();
}

void ButtonClose::Toggle(bool isOn) {
    if (_button) _button->interactable(isOn);
    if (_image) _image->raycastTarget(isOn);
}

}  // namespace UI
