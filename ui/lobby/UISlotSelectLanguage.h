#pragma once

#include "platform/engine/SystemLanguage.h"
#include "platform/engine/WeakRef.h"
#include "ui/widget/UISlot.h"

namespace UI {
class Toggler;
class UIText;
}  // namespace UI

// One language of the language choice, ticked when it is the chosen one.
class UISlotSelectLanguage : public UI::UISlot {
public:
    platform::WeakRef<UI::UIText> txtLang;
    platform::WeakRef<UI::Toggler> toggler;

    void OnEnter(platform::SystemLanguage language);
    // Asks for this language unless it is the chosen one already.
    void OnClick();
    bool IsSameLang() const;

    platform::SystemLanguage lang() const { return _lang; }

private:
    platform::SystemLanguage _lang = platform::SystemLanguage::English;
};
