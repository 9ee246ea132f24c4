#pragma once

#include <functional>
#include <string>

// The offline reward as the world states offer it. The rules layer's offline sub-state implements it.
class IOfflineReward {
public:
    virtual ~IOfflineReward() = default;
    // Whether the world's time away is long enough and the popup may open in this run.
    virtual bool IsOfflineRewardRcvable(const std::string& worldKey) const = 0;
    // Opens the offline-reward popup; onClose (may be empty) runs once when it has closed.
    virtual void PopOfflineReward(const std::string& worldKey, std::function<void()> onClose) = 0;
};
