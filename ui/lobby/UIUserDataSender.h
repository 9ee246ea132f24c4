#pragma once

#include "platform/engine/Component.h"

// A hidden support tool: the 30th press of its button mails the save file to support, once per enabling.
class UIUserDataSender : public platform::Component {
public:
    static constexpr int SEND_AFTER_PRESSES = 29;
    static constexpr const char* SENT_TEXT = "Send User Data To Report";
    static constexpr const char* UNAVAILABLE_TEXT = "User data mail not available";

    UIUserDataSender() : Component(false) {}

    int clickCount = 0;
    bool sent = false;

    void OnBtnUserDataReport();

protected:
    void OnEnable() override;
};
