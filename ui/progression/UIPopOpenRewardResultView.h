#pragma once

#include <string>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/progression/UIPopOpenRewardResultModel.h"

class UIContinueGachaButton;
class UIRewardSlot;
class UISpineRenderer;

namespace platform {
class GridLayoutGroup;
}

namespace UI {
class ActiveToggler;
class UIText;
}  // namespace UI

// Ends a reward presentation: a tile per reward, each spawned when the one before has shone, then the stories of
// the new cards not told yet, then the offer to draw the same gacha again.
class UIPopOpenRewardResultView : public UI::UIPopupViewT<UIPopOpenRewardResultModel> {
public:
    static constexpr const char* BOX_SKELETON = "Spine/UI/RewardBox";
    static constexpr int WIDE_GRID_FROM = 9;

    void OnEnter(UIPopOpenRewardResultModel* model) override;
    void OnExit() override;
    void OnContinueGacha();

    platform::WeakRef<platform::Transform> slotHolder;
    platform::WeakRef<UI::ActiveToggler> toggler;
    platform::WeakRef<UIContinueGachaButton> continueGachaButton;
    platform::WeakRef<platform::GridLayoutGroup> gridLayout;
    platform::WeakRef<UISpineRenderer> render;
    platform::WeakRef<platform::GameObject> box;
    platform::WeakRef<UI::UIText> txtTitle;
    std::vector<platform::WeakRef<UIRewardSlot>> slots;
    int curIdx = 0;
    platform::Coroutine _playStoryHandle;
    // The name of the fly-in template a badge reward flies to the player's level with.
    std::string sequenceObject;

private:
    void RefreshGrid();
    void SpawnSlot();
    platform::Routine PlayStory();
    void ClearTiles();

    // One laid-out cell of the grid per tile: the pooled tiles themselves have no rectangle.
    std::vector<platform::WeakRef<platform::GameObject>> cells_;
};
