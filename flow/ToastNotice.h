#pragma once

#include <string>

// A short toast with the text, for code below the screens: the toast sub-state shows it when it hears
// "OnToast".
class ToastNotice {
public:
    static void Send(const std::string& text);
};
