/*
 * Declares a stateless adapter, so that the world start depends on an interface instead of
 * Logic_World.
 */
#pragma once

#include "rules/IWorldRules.h"

// The world start's door to Logic_World.
class WorldRules : public IWorldRules {
public:
    bool IsRcvableWorldEnterReward(const std::string& worldKey) const override;
    bool IsShowReview(const std::string& worldKey) const override;
    void ReceiveWorldEnterReward(const std::string& worldKey) override;
};
