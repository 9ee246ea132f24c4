#pragma once

#include <string>

#include "platform/engine/WeakRef.h"

namespace UI {
class Toggler;
class UIText;

// Writes to a screen part that a template wires and may leave out: a part that is gone (or was never wired) is
// passed over.
class WeakWrites {
public:
    static void Show(const platform::WeakRef<Toggler>& toggler, bool on);
    static void Write(const platform::WeakRef<UIText>& text, const std::string& value);
};

}  // namespace UI
