/*
 * Decides whether the cheat popup may open and prepares and returns its pooled parameter.
 */
#include "ui/UIPopCheatParam.h"

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Log/LogEx.h"
#include "ui/lobby/UIManager.h"

namespace UI {

bool UIPopCheatParam::Allowed() {
    const GameConfig* config = GameConfig::Instance();
    // A missing configuration counts as cheats being off.
    if (config != nullptr && config->Cheat) return true;
    LogEx::W(Log::Cheat, "Cheats are off: the cheat popup stays closed");
    return false;
}

void UIPopCheatParam::Initialize() {
    Base::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
}

void UIPopCheatParam::OnExit() {
    Base::OnExit();
    // Disposal comes last; the parameter must not be used after it.
    Dispose(this);
}

}  // namespace UI
