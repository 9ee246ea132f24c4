/*
 * Shows the factory's progress and stacked reward in a HUD bubble, and passes taps to the
 * controller's callback. Activate brings the bubble up, Process feeds it the model's tick as a
 * fraction of the delay, and OnExit releases it before the base view exits. The bubble may be
 * absent, so its uses are guarded.
 */
#include "world/PachinkoFactoryView.h"

#include <stdexcept>

#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "world/HudHandles.h"
#include "world/IHUDRewardBubble.h"
#include "world/IWorldHud.h"
#include "world/PachinkoFactoryModel.h"
#include "world/WorldNeighbours.h"

void PachinkoFactoryView::OnEnter(UnitModel* model) {
    FactoryView::OnEnter(model);
    _model = dynamic_cast<PachinkoFactoryModel*>(model);
    if (_model != nullptr) SetSortingOrder(_model->facIndex());
}

void PachinkoFactoryView::Activate() {
    FactoryView::Activate();
    ToggleRewardBubble(true);
}

void PachinkoFactoryView::OnExit() {
    ToggleRewardBubble(false);
    FactoryView::OnExit();
}

void PachinkoFactoryView::Process() {
    if (!_hudRewardBubble || _model == nullptr) return;
    const float delay = _model->GetSubStat();
    // A delay of 0 or less shows an empty bar instead of dividing by it; 1.5 s into a delay of 6
    // gives 0.25.
    const float fill = delay > 0.0f ? _model->produceTick() / delay : 0.0f;
    _hudRewardBubble->UpdateBar(fill, _model->IsAuto());
}

void PachinkoFactoryView::OnClick(const platform::Vector3& hitPoint) {
    (void)hitPoint;
    if (_onTouched) _onTouched();
}

void PachinkoFactoryView::FlipX(bool isEven) {
    const int index = _model != nullptr ? _model->facIndex() : 0;
    const bool odd = index % 2 != 0;
    // With isEven true, index 2 gives 1 and index 3 gives -1; isEven false swaps them.
    const float x = odd == !isEven ? 1.0f : -1.0f;
    localScale(platform::Vector3(x, 1.0f, 1.0f));
    if (_hudRewardBubble) _hudRewardBubble->Flip(x);
}

void PachinkoFactoryView::ToggleRewardBubble(bool isOn) {
    if (isOn) {
        IWorldHud* hud = WorldNeighbours::hud();
        // A bubble already held is used again, so a repeated activation does not spawn a second
        // one.
        if (!_hudRewardBubble && hud != nullptr && factoryModel() != nullptr) {
            _hudRewardBubble = hud->SpawnRewardBubble(factoryModel()->key());
        }
        if (_hudRewardBubble) {
            _hudRewardBubble->Activate(_hudRewardBubbleHolder.get());
            _hudRewardBubble->OnRefresh();
        }
    } else {
        ReleaseHud(_hudRewardBubble);
    }
}

void PachinkoFactoryView::RefreshBubble() {
    if (_hudRewardBubble) _hudRewardBubble->OnRefresh();
}

void PachinkoFactoryView::OnTransition(PachinkoState state) {
    // No state changes the look here; the switch just rejects values outside the three.
    switch (state) {
        case PachinkoState::Idle:
        case PachinkoState::Processing:
        case PachinkoState::WaitTakeReward: break;
        default: throw std::out_of_range("state");
    }
}

void PachinkoFactoryView::SetSortingOrder(int index) {
    // A higher index gets a lower order: index 3 sorts at -3.
    if (sorting()) sorting()->sortingOrder(-index);
}
