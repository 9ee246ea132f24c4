#include "ui/lobby/UIUserDataSender.h"

#include "services/GMailSender.h"
#include "ui/UITool.h"

void UIUserDataSender::OnEnable() {
    sent = false;
    clickCount = 0;
}

void UIUserDataSender::OnBtnUserDataReport() {
    if (sent) return;
    if (++clickCount <= SEND_AFTER_PRESSES) return;
    sent = true;
    // Only a mail handed to the mail client is reported as sent; without mail settings the player is told so.
    UITool::Toast(GMailSender::SendUserData() ? SENT_TEXT : UNAVAILABLE_TEXT);
}
