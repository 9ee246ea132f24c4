/*
 * Resolves a weak reference to a toggler or text and writes to it only if the target is there.
 */
#include "ui/widget/WeakWrites.h"

#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"

namespace UI {

void WeakWrites::Show(const platform::WeakRef<Toggler>& toggler, bool on) {
    if (Toggler* t = toggler.get()) t->SetToggle(on);
}

void WeakWrites::Write(const platform::WeakRef<UIText>& text, const std::string& value) {
    if (UIText* t = text.get()) t->text(value);
}

}  // namespace UI
