/*
 * Holds an editable text, takes keyboard input while focused and shows the result in a label.
 * Every change goes through Assign, which checks the encoding, applies the limit and redraws;
 * text() then notifies the listeners if something changed, and SetTextWithoutNotify does not.
 */
#include "platform/ui/InputField.h"

#include <exception>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Utf8.h"
#include "platform/ui/Label.h"

namespace platform {

namespace {

// The bytes of the first `count` code points of a well-formed UTF-8 text.
std::string FirstCodePoints(const std::string& text, size_t count) {
    size_t bytes = 0;
    for (size_t seen = 0; bytes < text.size(); ++bytes) {
        const auto c = static_cast<unsigned char>(text[bytes]);
        // Continuation bytes are not counted, so the cut falls before a lead byte and never inside
        // a character.
        if ((c & 0xC0) != 0x80 && seen++ == count) break;
    }
    return text.substr(0, bytes);
}

// Without the last code point.
std::string DropLast(const std::string& text) {
    size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
    // The loop stopped behind the lead byte, which goes too: a one-byte letter followed by a
    // two-byte one shrinks from 3 bytes to 1.
    return text.substr(0, end > 0 ? end - 1 : 0);
}

}  // namespace

bool InputField::Assign(const std::string& value) {
    if (!Utf8::IsValid(value)) {
        Debug::LogWarning("A text that is not UTF-8 was refused", this);
        return false;
    }
    const std::string next = characterLimit > 0 ? FirstCodePoints(value, characterLimit) : value;
    // Compared after the cut, so typing at the limit notifies nobody.
    if (next == text_) return false;
    text_ = next;
    ShowText();
    return true;
}

void InputField::text(const std::string& value) {
    if (Assign(value)) Notify();
}

void InputField::SetTextWithoutNotify(const std::string& value) { (void)Assign(value); }

InputField::ListenerId InputField::AddOnValueChanged(ChangeListener listener) {
    const ListenerId id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void InputField::RemoveOnValueChanged(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void InputField::Notify() {
    // A copy: a listener may add or remove listeners, or set the text, while the list runs.
    const std::vector<Entry> running = listeners_;
    // Copied so that each listener gets the same text even if one sets another.
    const std::string value = text_;
    for (const Entry& entry : running) {
        try {
            entry.listener(value);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("A change listener threw: ") + e.what(), this);
        }
    }
}

void InputField::ShowText() {
    if (Label* label = textComponent.get()) label->text(text_.empty() ? placeholder : text_);
}

void InputField::Update() {
    if (!focused_) return;
    std::string next = text_;
    // Backspace applies before this frame's typed characters, so it removes old text, not new.
    if (Input::GetKeyDown(KeyCode::Backspace)) next = DropLast(next);
    next += Input::inputString();
    text(next);
}

}  // namespace platform
