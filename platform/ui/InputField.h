#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class Label;

// A one-line text box. A press on it focuses it (a press that selects something else takes the focus); while
// focused, the text typed each frame (Input::inputString) is appended and the backspace key removes the last
// character. The label shows the text, or the placeholder while it is empty. Every change of the text, typed or
// set, calls the change listeners with the new text; a listener may set the text again, which calls the
// listeners once more only when that changes it.
class InputField : public Component, public ISelectHandler, public IDeselectHandler {
public:
    using ChangeListener = std::function<void(const std::string&)>;
    using ListenerId = uint64_t;

    InputField() : Component(true) {}

    const std::string& text() const { return text_; }
    // Invalid UTF-8 is refused (logged) and the text stays; a text longer than characterLimit (code points, 0 for
    // none) is cut to it.
    void text(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    size_t characterLimit = 0;
    WeakRef<Label> textComponent;
    std::string placeholder;

    bool isFocused() const { return focused_; }
    void ActivateInputField() { focused_ = true; }
    void DeactivateInputField() { focused_ = false; }

    ListenerId AddOnValueChanged(ChangeListener listener);
    void RemoveOnValueChanged(ListenerId id);
    size_t onValueChangedCount() const { return listeners_.size(); }

    void OnSelect(const PointerEventData&) override { focused_ = true; }
    void OnDeselect(const PointerEventData&) override { focused_ = false; }

protected:
    void Update() override;
    void OnDisable() override { focused_ = false; }

private:
    // False when the value was refused or equals the text.
    bool Assign(const std::string& value);
    void ShowText();
    void Notify();

    struct Entry {
        ListenerId id;
        ChangeListener listener;
    };
    std::string text_;
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
    bool focused_ = false;
};

}  // namespace platform
