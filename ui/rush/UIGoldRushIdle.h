#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/rush/UIGoldRushStateBase.h"

class UIGoldRushPass;

namespace UI {

class UIGoldRushView;
class UIText;

// The gold rush before a battle: the best level, the rush pass shortcut, the info, start and exit buttons.
class UIGoldRushIdle : public UIGoldRushStateBase {
public:
    static constexpr const char* BGM = "Sound_BGM_GoldRushLobby";

    platform::WeakRef<UIText> txtRank;
    platform::WeakRef<::UIGoldRushPass> uiGoldRushPass;
    // The view whose current screen this is, so a late confirmation starts nothing once the screen has changed.
    platform::WeakRef<UIGoldRushView> view;

    void OnEnter() override;
    void OnExit() override;
    void OnRefresh() override;
    void OnEvent(Tessary::EventMessage* msg) override;

    void OnClickStartBtn();
    void OnBtnDecs();

private:
    // A card spent and the countdown asked for, while this is still the screen shown.
    void StartTimer();
};

}  // namespace UI
