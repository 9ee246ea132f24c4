#pragma once

// The pachinko popup's templates: "UI/Popup/UIPopPachinko" (the view over the board: the banner, five reward
// boxes in the board's slot order with the strip last, the hint, the switch and the buttons) and the pooled
// "UIPachinkoRewardEffect" of "Pool_UI".
class UIPopPachinkoTemplates {
public:
    static constexpr int STRIP_BOXES = 3;
    static constexpr float BOX_SIZE = 180.0f;

    // Registers each template whose path is still free (a test's own stays).
    static void EnsureRegistered();
};
