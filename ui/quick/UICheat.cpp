/*
 * Shows the button only if a configuration exists with Cheat on, and turns a tap into a popup
 * event.
 */
#include "ui/quick/UICheat.h"

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"

void UICheat::OnEnter() {
    const GameConfig* config = GameConfig::Instance();
    SetShown(config != nullptr && config->Cheat);
}

void UICheat::OnBtnCheat() { Tessary::UIStateManager::Send(EventName::UI::OpenUIPopCheat); }
