#pragma once

#include <string>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/events/UIPopEventEntranceModel.h"

namespace platform {
class Image;
class Transform;
}  // namespace platform
namespace UI {
class Toggler;
class UIText;
}  // namespace UI
class UIEventTopBar;
class UISlotEventReward;

// The door from the main world into the running event: which event is on, its time left, the four highest
// rewards of its normal track and the enter button, which lets the player in only while the event is open.
class UIPopEventEntranceView : public UI::UIPopupViewT<UIPopEventEntranceModel> {
public:
    static constexpr int SHOWN_REWARDS = 4;
    static constexpr float REFRESH_SEC = 1.0f;
    // The reward slots stand in a row, this wide and this far apart.
    static constexpr float SLOT_WIDTH = 200.0f;
    static constexpr float SLOT_SPACING = 20.0f;

    platform::WeakRef<UIEventTopBar> topBar;
    platform::WeakRef<UI::Toggler> toggleEnter;
    platform::WeakRef<UI::UIText> txtInfo;
    platform::WeakRef<platform::Image> imgBg;
    platform::WeakRef<platform::Image> imgTopBg;
    platform::WeakRef<platform::Image> imgDesc;
    // Sprite paths by world type - 1.
    std::vector<std::string> spriteBg;
    std::vector<std::string> spriteTopBg;
    platform::WeakRef<platform::Transform> slotHolder;
    std::vector<platform::WeakRef<UISlotEventReward>> slots;
    bool isChangeScene = false;

    void OnEnter(UIPopEventEntranceModel* model) override;
    void OnExit() override;
    void OnRefresh() override;
    // The top bar's time line and the enter button's look, every second.
    void OnRefreshLeftTime();
    void OnRefreshEnterButton();
    // Everything again, in the new language.
    void OnChangeLanguage();
    void OnBtnEnterEvent();
    void ChangeScene();
    void OnBtnOpenEventInfo();

private:
    static platform::Routine Ticking(platform::WeakRef<UIPopEventEntranceView> self);
    void ReturnSlots();

    platform::Coroutine _tick;
};
