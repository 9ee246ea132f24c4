#pragma once

// The pachinko board's pooled templates in "Pool_Actor": "Prefabs/Actor/PachinkoGameView" (the board: background,
// walls, pins, launcher, ball holder, four fixed gift boxes and the strip's, and the ball count) and
// "Prefabs/Actor/PachinkoBall". The board is laid out in its own units, 1.1 wide and 2 tall around its origin;
// the sub-state stands it at scale 8. Balls are on the layer "BALL".
class PachinkoBoardTemplates {
public:
    static constexpr int BALL_LAYER = 8;
    static constexpr int FIXED_BOXES = 4;
    static constexpr float BALL_RADIUS = 0.03f;
    static constexpr float PIN_RADIUS = 0.012f;
    static constexpr float LAUNCHER_Y = 0.9f;
    static constexpr float BOX_Y = -0.86f;
    static constexpr float HALF_WIDTH = 0.5f;

    // Registers each template whose path is still free (a test's own stays), and names the ball layer.
    static void EnsureRegistered();
};
