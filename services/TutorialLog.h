#pragma once

#include "rules/ITutorialLog.h"

// A tutorial's start and end events, reported through the analytics manager.
class TutorialLog : public ITutorialLog {
public:
    void SendTutorialStart(const std::string& tutoKey) override;
    void SendTutorialComplete(const std::string& tutoKey) override;
};
