#pragma once

#include <memory>

namespace platform {
class AnimationClip;
struct AnimatorController;
}  // namespace platform

// The templates of the gold rush's result, rush pass and rush card popups ("UI/Popup/") and of the rush pass row
// (the row pool's folder), built in code.
class GoldRushPopupTemplates {
public:
    static constexpr const char* RESULT_CLIP = "UIPopGoldRushResult_Open";

    static void Register();
    // The result popup's opening clip: the panel springs open, then the best mark, then the hammer count.
    static std::shared_ptr<const platform::AnimationClip> ResultClip();

    // What a pass row (the rush pass's and the level pass's) shows in each of its states: the receive button while
    // receivable, the received mark once received, the bar and its count until then.
    static std::shared_ptr<const platform::AnimatorController> PassRowLooks(const char* name);
};
