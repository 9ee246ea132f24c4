#pragma once

#include "world/SequnceRewardObject.h"

// The flying rewards' hand-over: one icon of the template from "Pool_SeqObject", played by the scene's
// reward-object manager; a scene without one flies nothing.
class SeqFlyIn : public ISeqFlyIn {
public:
    void Fly(const std::string& templateName, const ISprite* sprite, const platform::Vector3& startPos,
             platform::Transform* target, std::function<void()> onArrived) override;
};
