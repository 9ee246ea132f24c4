#pragma once

#include "ui/UIPopCheatModel.h"
#include "ui/UIPopupViewT.h"

namespace UI {

// The cheat menu's frame: its slots are buttons of their own. It stays open through the back key and the general
// close messages, so a developer can press several cheats in a row; only its own close button shuts it.
class UIPopCheatView : public UIPopupViewT<UIPopCheatModel> {
public:
    void OnEnter(UIPopCheatModel* model) override;
    // Releases the lock, then closes with the close callbacks.
    void OnBtnClose();
};

}  // namespace UI
