#include "ui/UITool.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"

void UITool::Toast(const std::string& text) { Tessary::UIStateManager::Send(EventName::UI::OnToast, text); }
