#pragma once

#include <string>

#include "tables/EventRewardType.h"

// What the red dots read of rules kept elsewhere: the event pass's receivable rewards and the rush-card stock
// (event worlds).
class INoticeReads {
public:
    virtual ~INoticeReads() = default;
    virtual bool IsEventPassRcvable(const std::string& passKey, EventRewardType type) const = 0;
    virtual bool HasEnoughRushCard() const = 0;
};
