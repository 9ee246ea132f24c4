#pragma once

#include <string>

#include "Tessary/Event/ReusedParam.h"
#include "platform/engine/Component.h"
#include "platform/physics2d/TriggerListener2D.h"

class PachinkoBall;

// A gift box at the foot of the pachinko board: a trigger area that reports each ball of the layer "BALL" falling
// into it, on both buses (game first, so the reward is paid before the popup shows it), as
// "OnEnterPachinkoBallRewardSlot" (reward key, ball, ball type as int, slot index).
class PachinkoGiftBox : public platform::Component, public platform::TriggerListener2D {
public:
    static constexpr const char* BALL_LAYER = "BALL";

    PachinkoGiftBox() : Component(false) {}

    std::string key;  // a key of the Pachinko table
    int slotIdx = 0;  // the popup's reward box that shows what it pays; set on the board

    void OnEnter(const std::string& rewardKey) { RefreshKey(rewardKey); }
    // Also readies each bus's tuple for the key, so that the first ball in makes none.
    void RefreshKey(const std::string& rewardKey);

    void OnTriggerEnter2D(platform::Collider2D* other) override;

private:
    // Each bus's tuple of the last hit.
    Tessary::ReusedParam<std::string, PachinkoBall*, int, int> gameHit_, uiHit_;
};
