#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

class PachinkoGiftBox;

namespace platform {
class Label;
class SpriteRenderer;
class Transform;
}  // namespace platform

// The pachinko board, pooled as "PachinkoGameView" in "Pool_Actor": its launcher swings left and right at the top
// while the board is shown, balls fall under its ball holder into the gift boxes at its foot, and it shows the
// player's ball count.
class PachinkoGameView : public platform::Component {
public:
    static constexpr float DEFAULT_OFFSET = 0.45f;
    static constexpr float BOARD_SCALE = 8.0f;

    platform::WeakRef<platform::Transform> ballContainer;  // the launcher
    platform::WeakRef<platform::Transform> ballHolder;
    bool _isLeft = false;
    float offset = DEFAULT_OFFSET;
    platform::WeakRef<PachinkoGiftBox> scrollGiftBox;
    std::vector<platform::WeakRef<PachinkoGiftBox>> giftBoxes;  // in the order of the fixed reward rows
    std::vector<std::string> bgSprites;                         // by event world type - 1
    platform::WeakRef<platform::SpriteRenderer> bgRenderer;
    platform::WeakRef<platform::Label> pachinkoBallCount;

    // Background of the world type, placed at the pachinko camera's start, scaled up, hidden.
    void OnEnter();
    void Toggle(bool isOn);
    void OnExit();
    void OnRefresh();
    void SetPachinkoGiftBoxes();
    void OnRefreshScrollingNowBox(const std::string& rewardKey);
    void OnRefreshCountText();
    float ballSpeed() const;

    void Update() override;

private:
    bool reportedShortBoard_ = false;
};
