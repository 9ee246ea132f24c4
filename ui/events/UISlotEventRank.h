#pragma once

#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/widget/UISlot.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform
namespace UI {
class Toggler;
class UIText;
}  // namespace UI

// One bracket of the event ranking with its two rewards; the player's own bracket is taller and tells the rank,
// the score and the way to the next bracket.
class UISlotEventRank : public UI::UISlot {
public:
    static constexpr float MINE_HEIGHT = 300.0f;
    static constexpr float OTHER_HEIGHT = 150.0f;
    // The bracket whose rank text reads "participant", whatever its Rank holds.
    static constexpr int PARTICIPANT_NO = 10;

    platform::WeakRef<UI::UIText> txtNextInfo;
    platform::WeakRef<UI::UIText> txtRank;
    platform::WeakRef<platform::Image> rewardIcon_01;
    platform::WeakRef<UI::UIText> rewardAmount_01;
    platform::WeakRef<platform::Image> rewardIcon_02;
    platform::WeakRef<UI::UIText> rewardAmount_02;
    platform::WeakRef<UI::UIText> currentRank;
    platform::WeakRef<UI::UIText> currentPoint;
    platform::WeakRef<UI::Toggler> toggleMe;
    platform::WeakRef<platform::Image> bg;
    platform::WeakRef<platform::Image> rewardBox_01;
    platform::WeakRef<platform::Image> rewardBox_02;
    // The row's rectangle; its height is the row's preferred height in the list.
    platform::WeakRef<platform::RectTransform> layoutElem;
    // Sprite paths: entry 0 for the player's bracket, else by world type.
    std::vector<std::string> spBgs;
    std::vector<std::string> spRewardBoxBgs;

    std::string _rankRewardKey;

    void OnEnter(const std::string& rankRewardKey) { _rankRewardKey = rankRewardKey; }
    void OnExit() override;
    void OnRefresh() override {}
    void OnRefresh(int myRank);
    bool IsMySlot(int myRank) const;

private:
    void OnRefresState(bool isMine);
};
