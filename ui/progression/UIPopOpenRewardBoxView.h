#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "rules/RewardInfo.h"
#include "ui/UIPopupViewT.h"
#include "ui/progression/UIPopOpenRewardBoxModel.h"

class UIPopRewardBoxSlot;
class UISpineRenderer;

namespace UI {
class ActiveToggler;
class UIText;
}  // namespace UI

// Opens a box that spits the granted rewards out one at a time (its skeleton's PopOut event, once per reward), then
// always hands over to the reward result, whose closing runs the box's completion.
class UIPopOpenRewardBoxView : public UI::UIPopupViewT<UIPopOpenRewardBoxModel> {
public:
    enum class BoxState { idle_BoxClose = 0, idle_BoxOpen = 1, Opening = 2, BoxOpen = 3 };
    static constexpr const char* BOX_SKELETON = "Spine/UI/RewardBox";

    void OnEnter(UIPopOpenRewardBoxModel* model) override;
    void OnExit() override;

    // The box skeleton's event of that name.
    void PopOut();
    void OnClickNextReward();
    void Complete();

    platform::WeakRef<UISpineRenderer> render;
    platform::WeakRef<UI::UIText> txtTitle;
    platform::WeakRef<UI::UIText> txtPage;
    BoxState _boxState = BoxState::BoxOpen;
    int curIdx = 0;
    platform::WeakRef<platform::GameObject> pannel;
    platform::WeakRef<UIPopRewardBoxSlot> boxSlot;
    platform::WeakRef<UI::ActiveToggler> toggleSkip;
    bool isApeearComplete = false;
    std::deque<std::string> newMans;

private:
    // A popup cannot close while it opens: an empty one closes in the next frame.
    platform::Routine CloseNextFrame();
    void DrawPage();
    void AppearFinished();
    void PlayBox();
    void OnPlayStory(const std::string& key);

    std::vector<RewardInfo> rewards_;
    bool completed_ = false;
};
