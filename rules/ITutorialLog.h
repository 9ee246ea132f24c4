#pragma once

#include <string>

// Analytics as a tutorial starts and ends.
class ITutorialLog {
public:
    virtual ~ITutorialLog() = default;
    virtual void SendTutorialStart(const std::string& tutoKey) = 0;
    virtual void SendTutorialComplete(const std::string& tutoKey) = 0;
};
