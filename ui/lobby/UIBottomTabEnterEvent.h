#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/lobby/UIBottomTab.h"

namespace UI {
class UIText;
}

// The main world's index 4: the event pass's state and time left; a tap opens the event's entrance or its
// rewards instead of a tab screen.
class UIBottomTabEnterEvent : public UIBottomTab {
public:
    platform::WeakRef<UI::UIText> txtLeftTime;

    void OnEnter(WorldType type) override;
    void RefreshTime() override;
    void PlayTabIconAnimation(bool isSelect, bool isAnimation) override;
    void OnClick(int index) override;
};
