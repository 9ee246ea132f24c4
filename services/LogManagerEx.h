#pragma once

#include <string>

// Every boolean parameter goes out as one of two texts.
struct LogManagerEx {
    static std::string BoolToStr(bool flag) { return flag ? "TRUE" : "FALSE"; }
};
