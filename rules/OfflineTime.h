#pragma once

#include "rules/IOfflineTime.h"

// The world's door to the offline earnings' cap (SubState::Offline::GetMaxOfflineTime).
class OfflineTime : public IOfflineTime {
public:
    int64_t GetMaxOfflineTime(const std::string& worldKey) const override;
};
