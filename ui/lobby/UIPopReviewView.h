#pragma once

#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "ui/lobby/UIPopReviewModel.h"
#include "ui/UIPopupViewT.h"

namespace platform {
class Animator;
}

// The store-review request: it opens in steps (the rating, then the close button a second later) and sends the
// player to the store page or lets them decline.
class UIPopReviewView : public UI::UIPopupViewT<UIPopReviewModel> {
public:
    // Each name is also a trigger of the view's animation.
    enum class State { Open = 0, AppearRating = 1, AppearClose = 2 };
    static constexpr float STEP_SEC = 1.0f;

    platform::WeakRef<platform::Animator> anim;
    platform::Coroutine co;

    void OnEnter(UIPopReviewModel* model) override;
    void OnBtnReview();
    void OnBtnClose();

    static const char* TriggerName(State state);

private:
    static platform::Routine Opening(platform::WeakRef<UIPopReviewView> self);
    void SetTrigger(State state);
    std::string WorldKey() const;
};
