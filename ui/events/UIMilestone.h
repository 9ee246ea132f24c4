#pragma once

#include <string>
#include <vector>

#include "kinds/WorldType.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "ui/tabs/IUIQuestWidgets.h"

namespace platform {
class Image;
class Transform;
}  // namespace platform
namespace UI {
class Toggler;
class UIText;
}  // namespace UI
class UIMilestoneBalloon;
class UIMilestoneReward;
class UISlotMileStoneProgress;

// The event pass over the event world's factory line: time left, level and rank, one cell per pass level coloured
// up to the level reached, the next reward, and the balloon with the experience towards the next level.
class UIMilestone : public platform::Component, public IUIMilestone {
public:
    enum class LeftTimeAnimKind { Idle = 0, Warning = 1 };
    static constexpr int WARNING_TIME_SEC = 600;
    static constexpr const char* LEFT_TIME_CALL = "RefreshLeftTime";

    UIMilestone() : Component(false) {}

    platform::WeakRef<UI::UIText> txtLeftTime;
    platform::WeakRef<UI::UIText> txtProgress;
    platform::WeakRef<UI::UIText> txtRank;
    std::vector<platform::WeakRef<UISlotMileStoneProgress>> imgProgress;
    platform::WeakRef<platform::Transform> progressHolder;
    platform::WeakRef<platform::Image> imgBg;
    // Sprite paths by world type - 1.
    std::vector<std::string> spritesBg;
    platform::WeakRef<UIMilestoneReward> reward;
    platform::WeakRef<UIMilestoneBalloon> balloon;
    platform::WeakRef<UI::Toggler> marbleToggler;
    platform::WeakRef<UI::UIText> txtMarbleCount;
    // The width the cells share in the progress row.
    float progressWidth = 800.0f;
    int prevLv = 0;
    std::string _worldKey;
    LeftTimeAnimKind state = LeftTimeAnimKind::Idle;

    WorldType _worldType() const;

    // The event factory tab's calls.
    void OnEnter(const std::string& worldKey) override;
    void OnExit() override;
    void Refresh(const Tessary::BigNum& adder, int lvUpCnt) override;
    void RefreshAdditionalMarble() override { OnRefreshAdditionalMarble(); }
    void OnSetBalloonPos() override;

    void RefreshMilestone();
    void RefreshLeftTime();
    void OnRefreshAdditionalMarble();
    void Transition(LeftTimeAnimKind kind) { state = kind; }
    bool IsLvUp() const;
    void OnBtnReward();
    void OnBtnRank();

private:
    static platform::Routine SetBalloonPosLater(platform::WeakRef<UIMilestone> self);
    void ReturnCells();
    void MakeCells();

    platform::Coroutine _balloonCall;
};
