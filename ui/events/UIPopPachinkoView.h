#pragma once

#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/events/UIPopPachinkoModel.h"

class IPachinkoRewardBox;
namespace UI {
class Toggler;
}
class UIPachinkoRewardEffect;
class UISubQuestHandler;

namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform

// The pachinko popup's screen: the reward boxes that mirror the board's gift boxes (the strip last), the drop
// hint, the automatic-drop switch, the drop, close and cancel buttons and the event world's sub-quests.
class UIPopPachinkoView : public UI::UIPopupViewT<UIPopPachinkoModel> {
public:
    static constexpr const char* SOUND_GOAL = "Sound_Sfx_Pachinko_Goal";
    static constexpr const char* BGM = "Sound_BGM_Pachinko";

    platform::WeakRef<UI::Toggler> toggler;
    std::vector<platform::WeakRef<platform::GameObject>> rewardBoxTr;
    std::vector<IPachinkoRewardBox*> rewardBoxs;
    platform::WeakRef<platform::GameObject> reservationExit;
    platform::WeakRef<UISubQuestHandler> subQuest;
    platform::WeakRef<platform::GameObject> imgGetTouch;
    platform::WeakRef<platform::Label> textGetTouch;
    std::vector<std::string> bgSprites;  // by event world type - 1
    platform::WeakRef<platform::Image> imgBg;
    std::vector<platform::WeakRef<UIPachinkoRewardEffect>> effects;

    void OnEnter(UIPopPachinkoModel* model) override;
    void OnExit() override;
    // The sub-quests' slots and the reward effects back to their pools; a second call finds none.
    void Leave();
    // Closes every popup from the top down; while the game plays the lock keeps this one open.
    void OnClose() override;
    using UI::UIPopupViewT<UIPopPachinkoModel>::OnClose;

    // Buttons.
    void OnClickDropBall();
    void OnClickToggleDropTypeState();
    void OnReservationExit();
    void OnClickCancelClose();
    void ClosePachinko();

    void OnPachinkoRewardEffect(int slotIdx, int ballTypeRatio, const std::string& pachinkoKey);
    void ChangeTouchText();
    void OnActivateTouchText(bool flag);
    void ShowReservationExit(bool on);
    void RefreshQuestProgress(const std::string& questKey);
    void OnCompleteQuest(const std::string& questKey);

private:
    void OnEnterRewardBox();
};
