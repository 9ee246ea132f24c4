/*
 * Wraps the text in a default ToastParam and sends it as the OnToast message.
 */
#include "flow/ToastNotice.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/ToastParam.h"

void ToastNotice::Send(const std::string& text) {
    Tessary::UIStateManager::Send(EventName::UI::OnToast, ToastParam::Create(text));
}
