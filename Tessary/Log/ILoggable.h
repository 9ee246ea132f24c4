#pragma once

#include <string>

// An object that tags its own log lines; the prefix comes ready-made, brackets included (Dbg::Prefix("App")).
class ILoggable {
public:
    virtual ~ILoggable() = default;
    virtual std::string LogPrefix() const = 0;
};
