#pragma once

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/lobby/UIPopMiniGameResultModel.h"

namespace platform {
class GameObject;
}
namespace UI {
class UIText;
}

// The mini-game's result: the golden nuts won count up against the goal, then the perfect effect or the missed
// nuts counting up, then a tap tells the world's story and returns to the lobby.
class UIPopMiniGameResultView : public UI::UIPopupViewT<UIPopMiniGameResultModel> {
public:
    static constexpr float PERFECT_SHAKE_SEC = 0.5f;

    UI::UIText* txtGoldenCount = nullptr;
    UI::UIText* txtMissingGoldNutCount = nullptr;
    UI::UIText* txtPerfact = nullptr;
    UI::UIText* txtTouch = nullptr;  // the hint that a tap goes on
    platform::WeakRef<platform::GameObject> perfect;
    platform::WeakRef<platform::GameObject> nonPerfact;
    bool isPlaying = true;  // until an effect has finished, and again once the tap was taken
    platform::Coroutine countCo;

    void OnEnter(UIPopMiniGameResultModel* model) override;
    void OnExit() override;
    void OnClickBtn();

private:
    static platform::Routine CountCo(platform::WeakRef<UIPopMiniGameResultView> self);
    static void Finish(const std::string& worldKey);
    std::string WorldKey() const;
    int GoldenNutCount() const;
};
