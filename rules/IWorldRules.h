#pragma once

#include <string>

// The world rules that a world's start-up asks. The rules layer's Logic_World implements it.
class IWorldRules {
public:
    virtual ~IWorldRules() = default;
    // Whether the world's entry rewards are still to be received.
    virtual bool IsRcvableWorldEnterReward(const std::string& worldKey) const = 0;
    // Whether arriving in the world asks the player for a review.
    virtual bool IsShowReview(const std::string& worldKey) const = 0;
    // Pays the world's entry rewards and marks them received, in one step, once the last reward popup closed.
    virtual void ReceiveWorldEnterReward(const std::string& worldKey) = 0;
};
