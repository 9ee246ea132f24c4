#pragma once

#include <string>

// Small screen services any rule may call. For now the toast: each call shows its own.
class UITool {
public:
    // Sends "OnToast" with the text on the UI bus.
    static void Toast(const std::string& text);
};
