#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "rules/RewardInfo.h"
#include "ui/UIPopupViewT.h"
#include "ui/progression/UIPopRewardPageModel.h"

class UIPopRewardPageSlot;

namespace UI {
class ActiveToggler;
class UIText;
}  // namespace UI

// Shows the granted rewards one at a time, a tap going on to the next; a page of more than one reward hands over to
// the reward result, whose closing then runs the page's completion.
class UIPopRewardPageView : public UI::UIPopupViewT<UIPopRewardPageModel> {
public:
    void OnEnter(UIPopRewardPageModel* model) override;
    void OnExit() override;

    void OnClickNextReward();
    void OnBtnSkip();
    void Complete();

    platform::WeakRef<UIPopRewardPageSlot> slot;
    platform::WeakRef<UI::UIText> txtPage;
    platform::WeakRef<UI::ActiveToggler> toggleSkip;
    std::deque<std::string> newCards;
    int curIdx = 0;
    bool isComplete = false;

private:
    // A popup cannot close while it opens: an empty one closes in the next frame.
    platform::Routine CloseNextFrame();
    void PlayReward();
    void OnPlayManStory(const std::string& key);
    void Finish();
    void ShowSkip(bool on);

    std::vector<RewardInfo> rewards_;
    bool finished_ = false;
};
